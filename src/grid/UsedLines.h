#pragma once

#include <QList>

namespace QelCnv {

/*!
 * The used rows (or columns) of a sheet: how many filled cells each line
 * 1..size holds, and the last line that holds any. Adding a cell costs O(1);
 * removing one costs O(1) too, except when it empties the last used line,
 * which looks down to the previous used one (at most `size` steps, and a
 * sheet emptied from the end walks each line once).
 */
class UsedLines {
public:
    explicit UsedLines(int size) : m_counts(size + 1, 0) {}

    void add(int line);
    void remove(int line);
    void clear();
    // The last line holding a cell; 0 when none does.
    int last() const { return m_last; }

private:
    QList<int> m_counts;
    int m_last = 0;
};

} // namespace QelCnv
