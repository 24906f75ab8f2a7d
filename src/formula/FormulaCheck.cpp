// The compound solver's check of a formula: the parser's own findings, then
// those of the sums, with the analysis itself as the judge of failure.
#include "CompoundSolver.h"
#include "FormulaFindings.h"

#include "../common/FindingList.h"

#include <QelCnv/Error.h>

namespace QelCnv {

QList<Finding> CompoundSolver::checkFormula(const QString &formula)
{
    FormulaFindings findings(formula);
    Composition composition;
    bool failed = true;
    try {
        if (m_parser.parse(formula, composition, &findings)) {
            if (composition.elementSlots.isEmpty()) {
                findings.noElements();
            } else {
                try {
                    sum(composition);
                    failed = false;
                } catch (const Error &) {
                    findings.sumsOverflow();
                }
            }
        }
    } catch (const Error &) {
        // The parser has told the findings where it stopped.
    }
    QList<Finding> result = findings.take();
    if (failed && !hasError(result))
        result.append({Finding::Severity::Error, QStringLiteral("not-solved"), -1, 0,
                       QStringLiteral("The formula cannot be solved."), QStringLiteral("formula")});
    return result;
}

} // namespace QelCnv
