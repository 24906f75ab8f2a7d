#include "TargetAppender.h"

#include "CsvCell.h"
#include "Diagnostic.h"

#include <algorithm>

namespace QelCnv::Cli {

TargetAppender::TargetAppender(const ConversionJob &job)
    : m_job(job), m_cells(job.plan, job.settings),
      m_plainCells(!job.settings.digits && !needsQuotes(m_cells.reader().decimalMark(), job.delimiter)),
      m_rowCells(job.sourceColumns.size())
{
}

bool TargetAppender::append(RowBlock &block, size_t rowIndex)
{
    const size_t sourceCount = m_job.sourceColumns.size();
    for (size_t source = 0; source < sourceCount; ++source)
        m_rowCells[source] = TableCell::ofText(block.cell(rowIndex, source, sourceCount));
    m_reportedColumns.clear();
    for (qsizetype target = 0; target < m_job.plan.targets.size(); ++target) {
        block.output += m_job.delimiter;
        m_text.clear();
        const ConvertedCell cell = m_cells.convert(target, m_rowCells.data(), m_plainCells ? &block.output : &m_text);
        block.tallies[size_t(target)].add(cell);
        if (cell.outcome != ConvertedCell::Outcome::Failed) {
            if (!m_plainCells)
                appendCell(block.output, m_text, m_job.delimiter);
            continue;
        }
        reportFailure(block, block.rows[rowIndex], target, cell);
        if (m_job.strict)
            return false;
    }
    return true;
}

// A cell that fails for several targets is reported once.
void TargetAppender::reportFailure(RowBlock &block, const RowBlock::Row &row, qsizetype target,
                                   const ConvertedCell &cell)
{
    block.anyReported = true;
    if (std::find(m_reportedColumns.begin(), m_reportedColumns.end(), cell.column) != m_reportedColumns.end())
        return;
    m_reportedColumns.push_back(cell.column);
    qsizetype hintColumn = -1;
    for (size_t source = 0; source < m_job.sourceColumns.size(); ++source) {
        if (m_job.sourceColumns[source] == cell.column && m_cells.reader().otherSeparator(m_rowCells[source].text))
            hintColumn = cell.column;
    }
    block.messages.push_back(
        {diagnosticText(m_job.fileName, row.line, cell.column + 1, m_cells.failure(target, m_rowCells.data())->message),
         hintColumn});
}

} // namespace QelCnv::Cli
