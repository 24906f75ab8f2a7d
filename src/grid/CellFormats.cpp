#include "CellFormats.h"

#include <algorithm>

namespace QelCnv {

void CellFormats::apply(const GridRange &range, NumberFormat format)
{
    m_entries.removeIf([&](const Entry &entry) { return range.covers(entry.range); });
    // General over cells that no other format reaches changes nothing.
    const bool overlapsFormats = std::any_of(m_entries.cbegin(), m_entries.cend(),
                                             [&](const Entry &entry) { return range.intersects(entry.range); });
    if (format == NumberFormat::General && !overlapsFormats)
        return;
    m_entries.append({range, format});
}

NumberFormat CellFormats::at(int row, int column) const
{
    for (auto entry = m_entries.crbegin(); entry != m_entries.crend(); ++entry) {
        if (entry->range.contains(row, column))
            return entry->format;
    }
    return NumberFormat::General;
}

} // namespace QelCnv
