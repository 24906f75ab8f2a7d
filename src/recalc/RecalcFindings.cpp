#include "RecalcFindings.h"

#include <QelCnv/FindingCodes.h>

namespace QelCnv::RecalcFindings {

void add(QList<Finding> &findings, const char *code, const QString &message, const QString &field,
         Finding::Severity severity)
{
    findings.append(Finding{severity, QLatin1String(code), -1, 0, message, field});
}

void addUnusable(QList<Finding> &findings, const RockConstituent &constituent, const RockAnalysis &analysis,
                 qsizetype index, const QString &purpose, Finding::Severity severity)
{
    const bool number = analysis.kinds[size_t(index)] == CellAmount::Kind::NotANumber;
    add(findings, number ? FindingCode::NotANumber : FindingCode::NeedsAmount,
        QStringLiteral("%1: %2 %3").arg(constituent.describe(), analysis.notes[size_t(index)], purpose),
        constituent.header, severity);
}

} // namespace QelCnv::RecalcFindings
