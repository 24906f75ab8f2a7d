#include "Report.h"

#include "../common/NumberText.h"
#include "../common/TextWriter.h"

#include <algorithm>

namespace QelCnv {

ReportSink::~ReportSink() = default;

namespace {

// One "\r\nsymbol=number" line, written in one piece.
void writeLine(TextWriter &out, const NumberText::Format &format, QStringView symbol, float value)
{
    char16_t *const start = out.room(3 + symbol.size() + NumberText::Format::kSingleTextRoom);
    char16_t *line = start;
    *line++ = u'\r';
    *line++ = u'\n';
    line = std::copy(symbol.utf16(), symbol.utf16() + symbol.size(), line);
    *line++ = u'=';
    const qsizetype number = format.writeSingle(line, value);
    out.advance(line - start + std::max<qsizetype>(number, 0));
    if (number < 0)
        out.text(format.fromSingle(value));
}

void writeSection(TextWriter &out, const NumberText::Format &format, QLatin1String heading,
                  const ReportEntries &entries, const auto &valueOf)
{
    out.latin1(QLatin1String("\r\n"));
    out.latin1(heading);
    for (qsizetype k = 0; k < entries.size(); ++k)
        writeLine(out, format, entries[k].symbol, valueOf(k));
}

} // namespace

QString buildReport(QStringView workingFormula, const ReportEntries &entries, const QList<float> &atomicPercent,
                    const QList<float> &weightPercent)
{
    const NumberText::Format &format = NumberText::Format::regional();
    // Room for the headings and three lines per element, each number at its longest.
    qsizetype room = workingFormula.size() + 64;
    for (const ReportEntry &entry : entries)
        room += 3 * (entry.symbol.size() + 3 + NumberText::Format::kSingleTextRoom);
    QString report;
    TextWriter out(report, room);
    out.text(workingFormula);
    writeSection(out, format, QLatin1String("Number of atoms"), entries, [&](qsizetype k) { return entries[k].atoms; });
    writeSection(out, format, QLatin1String("Atomic percentages"), entries,
                 [&](qsizetype k) { return atomicPercent[k + 1]; });
    writeSection(out, format, QLatin1String("Weight percentages"), entries,
                 [&](qsizetype k) { return weightPercent[k + 1]; });
    out.finish();
    return report;
}

} // namespace QelCnv
