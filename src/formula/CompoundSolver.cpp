#include "CompoundSolver.h"

#include <QelCnv/Checked.h>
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

// Gives a list `size` entries; a list without storage (a new one) gets it at
// that size at once, without the growth a resize plans for.
template <typename T>
void sizeList(QList<T> &list, qsizetype size)
{
    if (list.capacity() == 0)
        list = QList<T>(size);
    else
        list.resize(size);
}

// Assigns a shared text unless the entry holds that very text already. A copy
// swapped in stays inline, where QString's assignment is a call into QtCore.
void assignShared(QString &entry, const QString &text)
{
    if (entry.constData() != text.constData() || entry.size() != text.size()) {
        QString copy(text);
        entry.swap(copy);
    }
}

} // namespace

CompoundSolver::CompoundSolver(const ElementData &elements, ReportSink &report)
    : m_elements(elements), m_report(report), m_parser(elements)
{
}

namespace {

// Takes the next level of the member's working solutions for the length of a call.
class SolutionLevel {
public:
    explicit SolutionLevel(int &depth) : m_depth(depth) { ++m_depth; }
    ~SolutionLevel() { --m_depth; }
    SolutionLevel(const SolutionLevel &) = delete;
    SolutionLevel &operator=(const SolutionLevel &) = delete;

private:
    int &m_depth;
};

} // namespace

// The member is the value solution written into the caller's lists.
void CompoundSolver::SolveCompound(QStringView Compound, QList<QString> &Elements, QList<qint16> &iElements,
                                   QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc,
                                   qint16 WtAsOx, float &MolecularMass, bool &ErrorInFormula)
{
    const Results results{Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc};
    if (m_depth < int(m_solutions.size())) {
        solveInto(m_solutions[m_depth], Compound, WtAsOx == 1, results, MolecularMass, ErrorInFormula);
        return;
    }
    // Deeper than the oxide basis ever calls, a solution of the call's own serves.
    Solution spare;
    solveInto(spare, Compound, WtAsOx == 1, results, MolecularMass, ErrorInFormula);
}

void CompoundSolver::solveInto(Solution &solution, QStringView formula, bool oxideBasis, const Results &results,
                               float &molarMass, bool &error)
{
    if (!oxideBasis) {
        solveElementBasis(solution.counts, formula, results, molarMass, error);
        return;
    }
    {
        const SolutionLevel level(m_depth);
        solveValue(formula, Basis::Oxide, nullptr, solution);
    }
    writeOxideLists(solution, results, molarMass, error);
    if (solution.stage == Solution::Stage::Solved && m_showOutput)
        writeOxideReport(solution, results);
}

// The element basis straight into the lists, without the composition value
// between: the same figures, the same outputs at each way of failing.
void CompoundSolver::solveElementBasis(FormulaCounts &counts, QStringView formula, const Results &results,
                                       float &molarMass, bool &error)
{
    try {
        if (!m_parser.parse(formula, counts, nullptr)) {
            error = true;
            return;
        }
    } catch (const Error &) {
        error = true;
        return;
    }
    const qsizetype found = counts.elementSlots.size();
    error = true;
    Totals totals;
    try {
        totals = sum(counts);
    } catch (const Error &) {
        recreateLists(results, found + 1);
        return;
    }
    // Sized, not filled: every entry gets its value below, or its empty value on failure.
    for (QList<float> *list : {&results.atoms, &results.atomicPercent, &results.weightPercent})
        sizeList(*list, found + 1);
    sizeList(results.elementSlots, found + 1);
    sizeList(results.elements, found + 1);
    molarMass = totals.molarMass;
    QString *symbols = results.elements.data(); // each list detaches once here, not per entry
    qint16 *slotNumbers = results.elementSlots.data();
    float *atoms = results.atoms.data();
    float *weightPercents = results.weightPercent.data();
    float *atomicPercents = results.atomicPercent.data();
    const auto clearEntry = [&](qsizetype entry) {
        if (!symbols[entry].isNull())
            symbols[entry] = QString();
        slotNumbers[entry] = 0;
        atoms[entry] = 0;
        weightPercents[entry] = 0;
        atomicPercents[entry] = 0;
    };
    clearEntry(0);
    qsizetype k = 1;
    try {
        for (; k <= found; ++k) {
            const int slot = counts.elementSlots[k - 1];
            const float count = counts.counts[k - 1];
            const float weight = weightPercent(slot, count, totals.molarMass);
            atomicPercents[k] = atomicPercent(count, totals);
            weightPercents[k] = weight;
            assignShared(symbols[k], m_elements.ElementSymbols[slot]);
            slotNumbers[k] = qint16(slot);
            atoms[k] = count;
        }
    } catch (const Error &) {
        // Entries from the failing one on are empty, as in re-created lists.
        for (; k <= found; ++k)
            clearEntry(k);
        return;
    }
    error = found == 0;
    if (m_showOutput)
        writeElementReport(counts.workingFormula, results);
}

void CompoundSolver::writeElementReport(QStringView workingFormula, const Results &results)
{
    ReportEntries entries;
    for (qsizetype k = 1; k < results.elements.size(); ++k)
        entries.append({results.elements[k], results.atoms[k]});
    m_report.setReportText(buildReport(workingFormula, entries, results.atomicPercent, results.weightPercent));
}

void CompoundSolver::solveValue(QStringView formula, Basis basis, FormulaFindings *findings, Solution &solution)
{
    solution.stage = Solution::Stage::Refused;
    solution.found = 0;
    solution.reached = 0;
    solution.composition.molarMass = 0;
    FormulaCounts &counts = solution.counts;
    try {
        if (!m_parser.parse(formula, counts, findings))
            return;
    } catch (const Error &) {
        solution.stage = Solution::Stage::Failed;
        return;
    }
    solution.found = counts.elementSlots.size();
    try {
        fillComposition(counts, basis, solution);
        solution.stage = Solution::Stage::Solved;
    } catch (const Error &) {
        // fillComposition marks how far it got.
    }
}

// The oxide basis's lists from its solution, as far as the solving got.
void CompoundSolver::writeOxideLists(const Solution &solution, const Results &results, float &molarMass, bool &error)
{
    using Stage = Solution::Stage;
    error = solution.stage != Stage::Solved || solution.found == 0;
    if (solution.stage == Stage::Refused || solution.stage == Stage::Failed)
        return; // the caller's lists and molar mass stay as they were
    // The lists are re-created before the sums are formed, so a failing sum leaves them empty.
    recreateLists(results, solution.found + 1);
    if (solution.stage == Stage::SumsFailed)
        return;
    molarMass = solution.composition.molarMass;
    writeOxideBasis(solution, results);
}

// Oxygen drops out of the list; the entries behind it move up and the last one
// stays empty. An element without an oxide keeps only its weight percentage.
void CompoundSolver::writeOxideBasis(const Solution &solution, const Results &results)
{
    qsizetype k = 0;
    for (qsizetype i = 0; i < solution.reached; ++i) {
        const Composition::Element &element = solution.composition.elements[i];
        if (element.atomicNumber == ElementData::kOxygen)
            continue;
        ++k;
        if (element.oxide.isEmpty()) {
            results.weightPercent[k] = element.weightPercent;
            continue;
        }
        results.elements[k] = element.oxide;
        results.elementSlots[k] = element.atomicNumber;
        results.atoms[k] = solution.oxideUnits[i];
        results.weightPercent[k] = element.oxideWeightPercent;
    }
}

void CompoundSolver::recreateLists(const Results &results, qsizetype size)
{
    recreate(results.elements, size);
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
        totals.atoms = Checked::singleSum(totals.atoms, count);
    }
    return totals;
}

float CompoundSolver::weightPercent(int slot, float count, float molarMass) const
{
    const double mass = double(m_elements.AtomicWeights[slot]) * 100.0 * double(count);
    return Checked::toSingle(Checked::divide(mass, molarMass));
}

float CompoundSolver::atomicPercent(float count, const Totals &totals)
{
    return Checked::toSingle(Checked::divide(double(count) * 100.0, totals.atoms));
}

// The report of the oxide basis lists every element but oxygen, with its own atom count.
void CompoundSolver::writeOxideReport(const Solution &solution, const Results &results)
{
    ReportEntries entries;
    for (qsizetype i = 0; i < solution.reached; ++i) {
        const Composition::Element &element = solution.composition.elements[i];
        if (element.atomicNumber == ElementData::kOxygen)
            continue;
        entries.append({element.symbol, element.atoms});
    }
    m_report.setReportText(
        buildReport(solution.counts.workingFormula, entries, results.atomicPercent, results.weightPercent));
}

} // namespace QelCnv
