#include "BlockConverter.h"

#include "CsvCell.h"
#include "Diagnostic.h"

namespace QelCnv::Cli {

BlockConverter::BlockConverter(const ConversionJob &job)
    : m_job(job),
      m_cells(job.plan, job.tables, job.digits, job.decimalMark),
      m_plainCells(!job.digits && !needsQuotes(job.decimalMark, job.delimiter))
{
}

void BlockConverter::convert(RowBlock &block)
{
    block.output.reserve(block.raw.size() + block.rows.size() * m_job.plan.size() * 12);
    for (size_t i = 0; i < block.rows.size(); ++i) {
        const RowBlock::Row &row = block.rows[i];
        const size_t rowStart = block.output.size();
        block.output += block.content(row);
        if (row.fieldCount > 0) {
            if (row.fieldCount < m_job.headerWidth)
                block.output.append(m_job.headerWidth - row.fieldCount, m_job.delimiter);
            if (!appendTargets(block, i)) {
                block.output.resize(rowStart);
                block.stopped = true;
                return;
            }
        }
        block.output += block.terminator(row);
    }
}

bool BlockConverter::appendTargets(RowBlock &block, size_t rowIndex)
{
    const size_t sourceCount = m_job.sourceColumns.size();
    for (size_t target = 0; target < m_job.plan.size(); ++target) {
        block.output += m_job.delimiter;
        const std::string_view cell = block.cell(rowIndex, m_job.sourceOfTarget[target], sourceCount);
        if (m_plainCells && m_cells.convert(target, cell, block.output))
            continue;
        m_text.clear();
        if (!m_plainCells && m_cells.convert(target, cell, m_text)) {
            appendCell(block.output, m_text, m_job.delimiter);
            continue;
        }
        block.anyFailed = true;
        block.messages += diagnosticLine(m_job.fileName, block.rows[rowIndex].line,
                                         m_job.plan[target].sourceColumn + 1, m_cells.failure(target, cell));
        if (m_job.strict)
            return false;
    }
    return true;
}

} // namespace QelCnv::Cli
