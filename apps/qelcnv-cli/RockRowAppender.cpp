#include "RockRowAppender.h"

#include "CsvCell.h"
#include "Diagnostic.h"

#include <QelCnv/FindingCodes.h>
#include <QelCnv/ShortestText.h>

#include <cmath>

namespace QelCnv::Cli {

RockRowAppender::RockRowAppender(const ConversionJob &job)
    : m_job(job), m_reader(job.settings.locale, job.settings.negativeAsLimit),
      m_plainCells(!needsQuotes(m_reader.decimalMark(), job.delimiter)), m_rowCells(job.sourceColumns.size())
{
}

const TableCell *RockRowAppender::readCells(RowBlock &block, size_t rowIndex)
{
    const size_t sourceCount = m_job.sourceColumns.size();
    for (size_t source = 0; source < sourceCount; ++source)
        m_rowCells[source] = TableCell::ofText(block.cell(rowIndex, source, sourceCount));
    return m_rowCells.data();
}

bool RockRowAppender::report(RowBlock &block, size_t rowIndex, const QList<Finding> &findings, bool done)
{
    const RowBlock::Row &place = block.rows[rowIndex];
    for (const Finding &finding : findings) {
        const bool number = finding.code == QLatin1String(FindingCode::NotANumber);
        const qsizetype hintColumn = number ? otherSeparatorColumn() : -1;
        block.messages.push_back({spanLine(m_job.fileName, place.line, place.line, finding.message), hintColumn});
    }
    block.anyReported = block.anyReported || !findings.isEmpty();
    block.tallies[0].add(
        {done ? ConvertedCell::Outcome::Converted : ConvertedCell::Outcome::Failed, false, false, 0, -1});
    block.tallies[0].reported += findings.isEmpty() ? 0 : 1;
    return done || !m_job.strict;
}

void RockRowAppender::appendNumber(std::string &out, double value)
{
    out += m_job.delimiter;
    if (std::isnan(value))
        return;
    if (m_plainCells) {
        appendShortest(out, value, m_reader.decimalMark());
        return;
    }
    m_text.clear();
    appendShortest(m_text, value, m_reader.decimalMark());
    appendCell(out, m_text, m_job.delimiter);
}

qsizetype RockRowAppender::otherSeparatorColumn() const
{
    for (size_t source = 0; source < m_job.sourceColumns.size(); ++source) {
        if (m_reader.otherSeparator(m_rowCells[source].text))
            return m_job.sourceColumns[source];
    }
    return -1;
}

} // namespace QelCnv::Cli
