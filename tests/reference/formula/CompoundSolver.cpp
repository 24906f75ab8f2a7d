#include "CompoundSolver.h"

#include "../common/Checked.h"
#include "../elements/ElementData.h"

namespace QelCnv::Reference {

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
void CompoundSolver::SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                                   QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc,
                                   qint16 WtAsOx, float &MolecularMass, bool &ErrorInFormula)
{
    const bool oxideBasis = WtAsOx == 1;
    // Deeper than the oxide basis ever calls, a solution of the call's own serves.
    std::optional<Solution> spare;
    Solution &solution = m_depth < int(m_solutions.size()) ? m_solutions[m_depth] : spare.emplace();
    {
        const SolutionLevel level(m_depth);
        solveValue(Compound, oxideBasis ? Basis::Oxide : Basis::Element, nullptr, solution);
    }
    const Results results{Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc};
    writeLists(solution, oxideBasis, results, MolecularMass, ErrorInFormula);
    if (solution.stage == Solution::Stage::Solved && m_showOutput)
        writeReport(solution, results, oxideBasis);
}

void CompoundSolver::solveValue(const QString &formula, Basis basis, FormulaFindings *findings, Solution &solution)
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

void CompoundSolver::writeLists(const Solution &solution, bool oxideBasis, Results results, float &molarMass,
                                bool &error)
{
    using Stage = Solution::Stage;
    error = solution.stage != Stage::Solved || solution.found == 0;
    if (solution.stage == Stage::Refused || solution.stage == Stage::Failed)
        return; // the caller's lists and molar mass stay as they were
    // The lists are re-created before the sums are formed, so a failing sum leaves them empty.
    recreateLists(results, solution.found + 1, oxideBasis || solution.stage != Stage::Solved);
    if (solution.stage == Stage::SumsFailed)
        return;
    molarMass = solution.composition.molarMass;
    if (oxideBasis)
        writeOxideBasis(solution, results);
    else
        writeElementBasis(solution, results);
}

void CompoundSolver::writeElementBasis(const Solution &solution, Results results)
{
    if (!results.elements[0].isNull())
        results.elements[0] = QString();
    for (qsizetype k = 1; k <= solution.reached; ++k) {
        const Composition::Element &element = solution.composition.elements[k - 1];
        assignShared(results.elements[k], element.symbol);
        results.elementSlots[k] = element.atomicNumber;
        results.atoms[k] = element.atoms;
        results.weightPercent[k] = element.weightPercent;
        results.atomicPercent[k] = element.atomicPercent;
    }
}

// Oxygen drops out of the list; the entries behind it move up and the last one
// stays empty. An element without an oxide keeps only its weight percentage.
void CompoundSolver::writeOxideBasis(const Solution &solution, Results results)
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

float CompoundSolver::atomicPercent(float count, const Totals &totals)
{
    return Checked::toSingle(Checked::divide(double(count) * 100.0, totals.atoms));
}

void CompoundSolver::writeReport(const Solution &solution, const Results &results, bool oxideBasis)
{
    QList<ReportEntry> entries;
    entries.reserve(solution.reached);
    for (qsizetype i = 0; i < solution.reached; ++i) {
        const Composition::Element &element = solution.composition.elements[i];
        if (oxideBasis && element.atomicNumber == ElementData::kOxygen)
            continue;
        entries.append({element.symbol, element.atoms});
    }
    m_report.setReportText(
        buildReport(solution.counts.workingFormula, entries, results.atomicPercent, results.weightPercent));
}

} // namespace QelCnv::Reference
