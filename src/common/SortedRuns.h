#pragma once

#include <algorithm>

namespace QelCnv {

/*!
 * Sorts a range that mostly arrives as one or two runs already in order (the
 * findings of a scan followed by those found after it), stably: nothing to do
 * for one run, a linear merge for two, a full stable sort otherwise.
 */
template <typename Iterator, typename Before>
void sortRuns(Iterator first, Iterator last, Before before)
{
    const Iterator firstRunEnd = std::is_sorted_until(first, last, before);
    if (firstRunEnd == last)
        return;
    if (std::is_sorted(firstRunEnd, last, before))
        std::inplace_merge(first, firstRunEnd, last, before);
    else
        std::stable_sort(first, last, before);
}

} // namespace QelCnv
