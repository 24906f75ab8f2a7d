#include "CompoundSolver.h"

#include "../common/Checked.h"
#include "../elements/ElementData.h"

namespace QelCnv {

namespace {

template <typename T>
void recreate(QList<T> &list, qsizetype size)
{
    list.fill(T{}, size);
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
    Composition composition;
    if (!m_parser.parse(compound, composition)) {
        error = true;
        return;
    }
    const qsizetype found = composition.elementSlots.size();
    error = found == 0;
    recreate(results.elements, found + 1);
    recreate(results.elementSlots, found + 1);
    recreate(results.atoms, found + 1);
    recreate(results.atomicPercent, found + 1);
    recreate(results.weightPercent, found + 1);
    const Totals totals = sum(composition);
    molarMass = totals.molarMass;

    const bool oxideBasis = basis == 1;
    if (oxideBasis)
        fillOxideBasis(composition, totals, results);
    else
        fillElementBasis(composition, totals, results);
    if (m_showOutput)
        writeReport(composition, results, oxideBasis);
}

CompoundSolver::Totals CompoundSolver::sum(const Composition &composition) const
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

void CompoundSolver::fillElementBasis(const Composition &composition, const Totals &totals, Results results)
{
    for (qsizetype i = 0; i < composition.elementSlots.size(); ++i) {
        const qsizetype k = i + 1;
        const int slot = composition.elementSlots[i];
        const float count = composition.counts[i];
        results.elements[k] = m_elements.ElementSymbols[slot];
        results.elementSlots[k] = qint16(slot);
        results.atoms[k] = count;
        results.weightPercent[k] = weightPercent(slot, count, totals.molarMass);
        results.atomicPercent[k] = Checked::toSingle(Checked::divide(double(count) * 100.0, totals.atoms));
    }
}

void CompoundSolver::writeReport(const Composition &composition, const Results &results, bool oxideBasis)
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
