#pragma once

#include "CellConverter.h"
#include "ConversionJob.h"
#include "RowBlock.h"

#include <string>

namespace QelCnv::Cli {

/*!
 * Writes a block's output: each row's bytes as read, empty cells up to the
 * header's width for a short row, then one cell per target before the row's
 * own line terminator. A cell that cannot be converted stays empty and gets a
 * diagnostic line; under --strict the first one ends the block before its row.
 * One per worker thread.
 */
class BlockConverter {
public:
    explicit BlockConverter(const ConversionJob &job);

    void convert(RowBlock &block);

private:
    // Appends the row's target cells; false when a failure ends the run.
    bool appendTargets(RowBlock &block, size_t rowIndex);

    const ConversionJob &m_job;
    CellConverter m_cells;
    bool m_plainCells; // converted cells never need quotes: numbers whose mark is not the delimiter
    std::string m_text; // one converted cell
};

} // namespace QelCnv::Cli
