#include "Report.h"

#include "../common/NumberText.h"

namespace QelCnv::Reference {

namespace {

void appendSection(QString &report, QLatin1String heading, const QList<ReportEntry> &entries, const auto &valueOf)
{
    report += QLatin1String("\r\n");
    report += heading;
    for (qsizetype k = 0; k < entries.size(); ++k) {
        report += QLatin1String("\r\n");
        report += entries[k].symbol;
        report += QLatin1Char('=');
        report += NumberText::fromSingle(valueOf(k));
    }
}

} // namespace

QString buildReport(QStringView workingFormula, const QList<ReportEntry> &entries, const QList<float> &atomicPercent,
                    const QList<float> &weightPercent)
{
    QString report = workingFormula.toString();
    appendSection(report, QLatin1String("Number of atoms"), entries, [&](qsizetype k) { return entries[k].atoms; });
    appendSection(report, QLatin1String("Atomic percentages"), entries,
                  [&](qsizetype k) { return atomicPercent[k + 1]; });
    appendSection(report, QLatin1String("Weight percentages"), entries,
                  [&](qsizetype k) { return weightPercent[k + 1]; });
    return report;
}

} // namespace QelCnv::Reference
