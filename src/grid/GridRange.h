#pragma once

#include <algorithm>

namespace QelCnv {

// A block of cells (first row, first column, last row, last column), counted from 1.
struct GridRange {
    int row1 = 1;
    int col1 = 1;
    int row2 = 1;
    int col2 = 1;

    // The block between two corners given in any order.
    static GridRange between(int rowA, int colA, int rowB, int colB)
    {
        return {std::min(rowA, rowB), std::min(colA, colB), std::max(rowA, rowB), std::max(colA, colB)};
    }

    bool contains(int row, int column) const { return row >= row1 && row <= row2 && column >= col1 && column <= col2; }
    bool covers(const GridRange &other) const
    {
        return contains(other.row1, other.col1) && contains(other.row2, other.col2);
    }
    bool intersects(const GridRange &other) const
    {
        return other.row1 <= row2 && other.row2 >= row1 && other.col1 <= col2 && other.col2 >= col1;
    }

    friend bool operator==(const GridRange &, const GridRange &) = default;
};

} // namespace QelCnv
