#pragma once

#include "ConversionJob.h"
#include "RowAppender.h"

#include <QelCnv/CellConversion.h>

#include <string>
#include <vector>

namespace QelCnv::Cli {

/*!
 * `convert`'s cells of a row: one per target. A cell that cannot be converted
 * stays empty and gets a message (a cell failing for several targets once);
 * under --strict the first failing cell ends the run.
 */
class TargetAppender final : public RowAppender {
public:
    explicit TargetAppender(const ConversionJob &job);

    bool append(RowBlock &block, size_t rowIndex) override;

private:
    void reportFailure(RowBlock &block, const RowBlock::Row &row, qsizetype target, const ConvertedCell &cell);

    const ConversionJob &m_job;
    CellConverter m_cells;
    bool m_plainCells; // converted cells never need quotes: numbers whose mark is not the delimiter
    std::vector<TableCell> m_rowCells;
    std::string m_text;                       // one converted cell
    std::vector<qsizetype> m_reportedColumns; // the row's failed cells reported so far
};

} // namespace QelCnv::Cli
