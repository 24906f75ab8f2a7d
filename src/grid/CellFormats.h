#pragma once

#include "GridRange.h"
#include "NumberFormat.h"

#include <QList>

namespace QelCnv {

/*!
 * The number formats of a sheet, kept as ranges in the order they were
 * applied: a cell takes the format of the last range that contains it, and
 * General elsewhere. A new range drops the older ones it covers, so a sheet
 * that is cleared and refilled keeps only a few ranges.
 */
class CellFormats {
public:
    void apply(const GridRange &range, NumberFormat format);
    NumberFormat at(int row, int column) const;

private:
    struct Entry {
        GridRange range;
        NumberFormat format;
    };
    QList<Entry> m_entries;
};

} // namespace QelCnv
