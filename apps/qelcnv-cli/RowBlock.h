#pragma once

#include <QelCnv/CellConversion.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QelCnv::Cli {

/*!
 * A run of consecutive input rows handed to one worker: each row's bytes as
 * read and the texts of its source cells, then the converted output, the
 * messages and what each target's cells became. Blocks are cleared and
 * reused, keeping their capacity.
 */
struct RowBlock {
    struct Row {
        size_t rawOffset = 0;
        uint32_t contentLength = 0;
        uint32_t terminatorLength = 0;
        int64_t line = 0;
        int64_t endLine = 0;     // the last line the row spans (quoted line breaks)
        uint32_t fieldCount = 0; // 0 for a blank line, copied as it is
    };
    // Where a source cell's text lies in `cellText`.
    struct Cell {
        uint32_t offset = 0;
        uint32_t length = 0;
    };
    // One line for standard error; a number written with the other decimal
    // separator names its column, so that the hint is given once per column.
    struct Message {
        std::string text; // without its line end
        qsizetype hintColumn = -1;
    };

    int64_t sequence = 0;
    std::string raw;
    std::vector<Row> rows;
    std::string cellText;
    std::vector<Cell> cells; // per row, one per source column

    std::string output;
    std::vector<Message> messages;
    std::vector<TargetTally> tallies; // per target
    bool anyReported = false;
    bool stopped = false; // the first failure ended the run here (--strict)

    std::string_view content(const Row &row) const
    {
        return std::string_view(raw).substr(row.rawOffset, row.contentLength);
    }
    std::string_view terminator(const Row &row) const
    {
        return std::string_view(raw).substr(row.rawOffset + row.contentLength, row.terminatorLength);
    }
    std::string_view cell(size_t row, size_t source, size_t sourceCount) const
    {
        const Cell &c = cells[row * sourceCount + source];
        return std::string_view(cellText).substr(c.offset, c.length);
    }
    void clear()
    {
        raw.clear();
        rows.clear();
        cellText.clear();
        cells.clear();
        output.clear();
        messages.clear();
        tallies.clear();
        anyReported = stopped = false;
    }
};

} // namespace QelCnv::Cli
