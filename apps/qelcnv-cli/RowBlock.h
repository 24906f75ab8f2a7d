#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QelCnv::Cli {

/*!
 * A run of consecutive input rows handed to one worker: each row's bytes as
 * read and the texts of its source cells, then the converted output and the
 * diagnostic lines. Blocks are cleared and reused, keeping their capacity.
 */
struct RowBlock {
    struct Row {
        size_t rawOffset = 0;
        uint32_t contentLength = 0;
        uint32_t terminatorLength = 0;
        int64_t line = 0;
        uint32_t fieldCount = 0; // 0 for a blank line, copied as it is
    };
    // Where a source cell's text lies in `cellText`.
    struct Cell {
        uint32_t offset = 0;
        uint32_t length = 0;
    };

    int64_t sequence = 0;
    std::string raw;
    std::vector<Row> rows;
    std::string cellText;
    std::vector<Cell> cells; // per row, one per source column

    std::string output;
    std::string messages;
    bool anyFailed = false;
    bool stopped = false; // the first failure ended the run here (--strict)

    size_t byteSize() const { return raw.size(); }
    std::string_view content(const Row &row) const { return std::string_view(raw).substr(row.rawOffset, row.contentLength); }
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
        anyFailed = stopped = false;
    }
};

} // namespace QelCnv::Cli
