#include "UsedLines.h"

#include <algorithm>

namespace QelCnv {

void UsedLines::add(int line)
{
    ++m_counts[line];
    m_last = std::max(m_last, line);
}

void UsedLines::remove(int line)
{
    if (--m_counts[line] > 0 || line != m_last)
        return;
    while (m_last > 0 && m_counts[m_last] == 0)
        --m_last;
}

void UsedLines::clear()
{
    m_counts.fill(0);
    m_last = 0;
}

} // namespace QelCnv
