// The compound solver's value analysis: one reading of the formula gives both
// the composition and the findings, with the analysis itself as the judge of failure.
#include "CompoundSolver.h"
#include "FormulaFindings.h"

#include "../common/FindingList.h"
#include "../elements/ElementData.h"

#include <QelCnv/Error.h>

namespace QelCnv {

Composition CompoundSolver::analyse(const QString &formula, Basis basis)
{
    const ReportsPaused paused(*this);
    Composition result;
    result.formula = formula;
    FormulaFindings findings(formula);
    FormulaCounts counts;
    bool failed = true;
    try {
        if (m_parser.parse(formula, counts, &findings)) {
            result.workingFormula = counts.workingFormula.toString();
            if (counts.elementSlots.isEmpty()) {
                findings.noElements();
            } else {
                try {
                    fillComposition(counts, basis, result);
                    failed = false;
                } catch (const Error &) {
                    findings.sumsOverflow();
                }
            }
        }
    } catch (const Error &) {
        // The parser has told the findings where it stopped.
    }
    result.findings = findings.take();
    if (failed) {
        result.elements.clear();
        result.molarMass = 0;
        if (!hasError(result.findings))
            result.findings.append({Finding::Severity::Error, QStringLiteral("not-solved"), -1, 0,
                                    QStringLiteral("The formula cannot be solved."), QStringLiteral("formula")});
    }
    return result;
}

void CompoundSolver::fillComposition(const FormulaCounts &counts, Basis basis, Composition &result)
{
    const Totals totals = sum(counts);
    result.molarMass = totals.molarMass;
    result.elements.reserve(counts.elementSlots.size());
    for (qsizetype i = 0; i < counts.elementSlots.size(); ++i) {
        const int slot = counts.elementSlots[i];
        const float count = counts.counts[i];
        Composition::Element element;
        element.symbol = m_elements.ElementSymbols[slot];
        element.atomicNumber = qint16(slot);
        element.atoms = count;
        element.weightPercent = weightPercent(slot, count, totals.molarMass);
        element.atomicPercent = atomicPercent(count, totals);
        if (basis == Basis::Oxide && slot != ElementData::kOxygen) {
            if (const std::optional<Oxide> oxide = oxideOf(slot, count, element.weightPercent)) {
                element.oxide = oxide->formula;
                element.oxideWeightPercent = oxide->weightPercent;
            }
        }
        result.elements.append(element);
    }
}

QList<Finding> CompoundSolver::checkFormula(const QString &formula)
{
    return analyse(formula, Basis::Element).findings;
}

} // namespace QelCnv
