#include "Report.h"

#include "../common/NumberText.h"

#include <algorithm>

namespace QelCnv {

ReportSink::~ReportSink() = default;

namespace {

// Writes the report in place into room made for it, making more where needed;
// finish() cuts the text to what was written.
class ReportWriter {
public:
    ReportWriter(QString &text, qsizetype room)
        : m_text(text)
    {
        m_text.resize(room);
        m_begin = m_out = reinterpret_cast<char16_t *>(m_text.data());
    }

    void text(QStringView piece)
    {
        room(piece.size());
        m_out = std::copy(piece.utf16(), piece.utf16() + piece.size(), m_out);
    }

    void latin1(QLatin1String piece)
    {
        room(piece.size());
        for (char c : piece)
            *m_out++ = char16_t(uchar(c));
    }

    void single(const NumberText::Format &format, float value)
    {
        room(NumberText::Format::kSingleTextRoom);
        const qsizetype written = format.writeSingle(m_out, value);
        if (written >= 0)
            m_out += written;
        else
            text(format.fromSingle(value));
    }

    void finish() { m_text.truncate(m_out - m_begin); }

private:
    void room(qsizetype count)
    {
        const qsizetype written = m_out - m_begin;
        if (written + count > m_text.size()) {
            m_text.resize(2 * (written + count));
            m_begin = reinterpret_cast<char16_t *>(m_text.data());
            m_out = m_begin + written;
        }
    }

    QString &m_text;
    char16_t *m_begin;
    char16_t *m_out;
};

void writeSection(ReportWriter &out, const NumberText::Format &format, QLatin1String heading,
                  const ReportEntries &entries, const auto &valueOf)
{
    out.latin1(QLatin1String("\r\n"));
    out.latin1(heading);
    for (qsizetype k = 0; k < entries.size(); ++k) {
        out.latin1(QLatin1String("\r\n"));
        out.text(entries[k].symbol);
        out.latin1(QLatin1String("="));
        out.single(format, valueOf(k));
    }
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
    ReportWriter out(report, room);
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
