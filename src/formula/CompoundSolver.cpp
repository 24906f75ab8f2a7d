#include "CompoundSolver.h"

#include "../common/Checked.h"
#include "../elements/ElementData.h"

namespace QelCnv {

namespace {

// Gives a list `size` empty entries, keeping its storage where it can.
template <typename T>
void recreate(QList<T> &list, qsizetype size)
{
    list.fill(T{}, size);
}

// As recreate(), for texts: entries already empty are left alone, which
// spares the reference counting of assigning one empty text over another.
void recreate(QList<QString> &list, qsizetype size)
{
    list.resize(size);
    for (QString &entry : list) {
        if (!entry.isNull())
            entry = QString();
    }
}

// Assigns a shared text unless the entry holds that very text already.
void assignShared(QString &entry, const QString &text)
{
    if (entry.constData() != text.constData() || entry.size() != text.size())
        entry = text;
}

} // namespace

CompoundSolver::CompoundSolver(const ElementData &elements, ReportSink &report)
    : m_elements(elements)
    , m_report(report)
    , m_parser(elements)
{
}

void CompoundSolver::SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                                   QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc,
                                   qint16 WtAsOx, float &MolecularMass, bool &ErrorInFormula)
{
    ErrorInFormula = false;
    try {
        solve(Compound, {Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc}, WtAsOx, MolecularMass, ErrorInFormula);
    } catch (const Error &) {
        // The call stops where it failed; what it wrote stays.
        ErrorInFormula = true;
    }
}

void CompoundSolver::solve(const QString &compound, Results results, qint16 basis, float &molarMass, bool &error)
{
    FormulaCounts composition;
    if (!m_parser.parse(compound, composition)) {
        error = true;
        return;
    }
    const qsizetype found = composition.elementSlots.size();
    error = found == 0;
    const bool oxideBasis = basis == 1;
    Totals totals;
    try {
        totals = sum(composition);
    } catch (const Error &) {
        // The lists are re-created before the sums are formed, so a failing sum leaves them empty.
        recreateLists(results, found + 1, true);
        throw;
    }
    // Entries of the element basis are all written, so its texts need no emptying first.
    recreateLists(results, found + 1, oxideBasis);
    molarMass = totals.molarMass;

    if (oxideBasis)
        fillOxideBasis(composition, totals, results);
    else
        fillElementBasis(composition, totals, results);
    if (m_showOutput)
        writeReport(composition, results, oxideBasis);
}

void CompoundSolver::recreateLists(Results results, qsizetype size, bool emptyTexts)
{
    if (emptyTexts)
        recreate(results.elements, size);
    else
        results.elements.resize(size);
    recreate(results.elementSlots, size);
    recreate(results.atoms, size);
    recreate(results.atomicPercent, size);
    recreate(results.weightPercent, size);
}

CompoundSolver::Totals CompoundSolver::sum(const FormulaCounts &composition) const
{
    Totals totals;
    for (qsizetype k = 0; k < composition.elementSlots.size(); ++k) {
        const float count = composition.counts[k];
        const double weight = m_elements.AtomicWeights[composition.elementSlots[k]];
        totals.molarMass = Checked::toSingle(double(totals.molarMass) + weight * double(count));
        totals.atoms = Checked::toSingle(double(totals.atoms) + double(count));
    }
    return totals;
}

float CompoundSolver::weightPercent(int slot, float count, float molarMass) const
{
    const double mass = double(m_elements.AtomicWeights[slot]) * 100.0 * double(count);
    return Checked::toSingle(Checked::divide(mass, molarMass));
}

void CompoundSolver::fillElementBasis(const FormulaCounts &composition, const Totals &totals, Results results)
{
    if (!results.elements[0].isNull())
        results.elements[0] = QString();
    qsizetype k = 1;
    try {
        for (; k <= composition.elementSlots.size(); ++k) {
            const int slot = composition.elementSlots[k - 1];
            const float count = composition.counts[k - 1];
            assignShared(results.elements[k], m_elements.ElementSymbols[slot]);
            results.elementSlots[k] = qint16(slot);
            results.atoms[k] = count;
            results.weightPercent[k] = weightPercent(slot, count, totals.molarMass);
            results.atomicPercent[k] = atomicPercent(count, totals);
        }
    } catch (const Error &) {
        // Entries not reached stay as re-created: empty.
        for (++k; k < results.elements.size(); ++k)
            results.elements[k] = QString();
        throw;
    }
}

float CompoundSolver::atomicPercent(float count, const Totals &totals)
{
    return Checked::toSingle(Checked::divide(double(count) * 100.0, totals.atoms));
}

void CompoundSolver::writeReport(const FormulaCounts &composition, const Results &results, bool oxideBasis)
{
    QList<ReportEntry> entries;
    entries.reserve(composition.elementSlots.size());
    for (qsizetype i = 0; i < composition.elementSlots.size(); ++i) {
        const int slot = composition.elementSlots[i];
        if (oxideBasis && slot == ElementData::kOxygen)
            continue;
        entries.append({m_elements.ElementSymbols[slot], composition.counts[i]});
    }
    m_report.setReportText(buildReport(composition.workingFormula, entries, results.atomicPercent, results.weightPercent));
}

} // namespace QelCnv
