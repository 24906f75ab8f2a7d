#include "Report.h"

#include "../common/NumberText.h"

#include <algorithm>

namespace QelCnv {

ReportSink::~ReportSink() = default;

namespace {

// Symbols up to this length go into a line written in one piece.
constexpr qsizetype kShortSymbol = 16;

void appendSection(QString &report, const NumberText::Format &format, QLatin1String heading,
                   const ReportEntries &entries, const auto &valueOf)
{
    report += QLatin1String("\r\n");
    report += heading;
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const QStringView symbol = entries[k].symbol;
        char16_t line[3 + kShortSymbol + NumberText::Format::kSingleTextRoom] = {u'\r', u'\n'};
        qsizetype written = symbol.size() <= kShortSymbol ? 2 : -1;
        if (written > 0) {
            written = std::copy(symbol.utf16(), symbol.utf16() + symbol.size(), line + 2) - line;
            line[written++] = u'=';
            const qsizetype number = format.writeSingle(line + written, valueOf(k));
            written = number < 0 ? -1 : written + number;
        }
        if (written > 0) {
            report += QStringView(line, written);
            continue;
        }
        report += QLatin1String("\r\n");
        report += symbol;
        report += QLatin1Char('=');
        format.appendSingle(report, valueOf(k));
    }
}

} // namespace

QString buildReport(QStringView workingFormula, const ReportEntries &entries, const QList<float> &atomicPercent,
                    const QList<float> &weightPercent)
{
    const NumberText::Format &format = NumberText::Format::regional();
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
