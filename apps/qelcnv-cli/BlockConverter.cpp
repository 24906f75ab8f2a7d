#include "BlockConverter.h"

#include "Diagnostic.h"

namespace QelCnv::Cli {

namespace {

using Outcome = ConvertedCell::Outcome;

} // namespace

BlockConverter::BlockConverter(const ConversionJob &job) : m_job(job), m_appender(job.makeAppender(job)) {}

void BlockConverter::convert(RowBlock &block)
{
    block.output.reserve(block.raw.size() + block.rows.size() * size_t(m_job.appended.size()) * 12);
    block.tallies.assign(size_t(m_job.tallied.size()), TargetTally());
    for (size_t i = 0; i < block.rows.size(); ++i) {
        const RowBlock::Row &row = block.rows[i];
        const size_t rowStart = block.output.size();
        block.output += block.content(row);
        if (row.fieldCount > 0) {
            if (reportShape(block, row)) {
                block.output.append(size_t(m_job.appended.size()), m_job.delimiter);
                for (TargetTally &tally : block.tallies) {
                    tally.add({Outcome::Failed, false, false, 0, -1});
                    ++tally.reported; // the row's shape, reported above
                }
            } else {
                if (row.fieldCount < m_job.headerWidth)
                    block.output.append(m_job.headerWidth - row.fieldCount, m_job.delimiter);
                if (!m_appender->append(block, i)) {
                    block.output.resize(rowStart);
                    block.stopped = true;
                    return;
                }
            }
        }
        block.output += block.terminator(row);
    }
}

bool BlockConverter::reportShape(RowBlock &block, const RowBlock::Row &row)
{
    if (row.endLine > row.line) {
        block.messages.push_back(
            {spanLine(m_job.fileName, row.line, row.endLine, QStringLiteral("a quoted field spans a line end")), -1});
        block.anyReported = true;
    }
    if (row.fieldCount <= m_job.headerWidth)
        return false;
    block.messages.push_back(
        {spanLine(m_job.fileName, row.line, row.line,
                  QStringLiteral("%1 cells where the header has %2").arg(row.fieldCount).arg(m_job.headerWidth)),
         -1});
    block.anyReported = true;
    return true;
}

} // namespace QelCnv::Cli
