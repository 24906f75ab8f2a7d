#include "Report.h"

#include "../common/NumberText.h"

namespace QelCnv {

ReportSink::~ReportSink() = default;

namespace {

void appendSection(QString &report, const NumberText::Format &format, QLatin1String heading,
                   const ReportEntries &entries, const auto &valueOf)
{
    report += QLatin1String("\r\n");
    report += heading;
    for (qsizetype k = 0; k < entries.size(); ++k) {
        report += QLatin1String("\r\n");
        report += entries[k].symbol;
        report += QLatin1Char('=');
        format.appendSingle(report, valueOf(k));
    }
}

} // namespace

QString buildReport(QStringView workingFormula, const ReportEntries &entries, const QList<float> &atomicPercent,
                    const QList<float> &weightPercent)
{
    const NumberText::Format format = NumberText::Format::regional();
    QString report;
    // Room for the headings and three lines per element of up to 16 characters each.
    report.reserve(workingFormula.size() + 64 + entries.size() * 60);
    report += workingFormula;
    appendSection(report, format, QLatin1String("Number of atoms"), entries, [&](qsizetype k) { return entries[k].atoms; });
    appendSection(report, format, QLatin1String("Atomic percentages"), entries,
                  [&](qsizetype k) { return atomicPercent[k + 1]; });
    appendSection(report, format, QLatin1String("Weight percentages"), entries,
                  [&](qsizetype k) { return weightPercent[k + 1]; });
    return report;
}

} // namespace QelCnv
