#pragma once

#include <array>
#include <cmath>
#include <string_view>

// Compiled-in element table: the rows of the hidden element grid.
namespace QelCnv::ElementTableData {

constexpr int kColumnCount = 56;
constexpr int kElementCount = 106;

// Marks an oxide-state cell that holds the text "-" (no oxide).
constexpr double kNoOxide = NAN;

struct ElementRow {
    int atomicNumber;          // column 1
    std::u16string_view symbol; // column 2
    std::u16string_view name;   // column 3
    double atomicWeight;       // column 4
    double oxideState;         // column 5; kNoOxide for the text "-"
};

// A cell of columns 6 to 56; text when `text` is set, otherwise `number`.
struct ExtraCell {
    int row;
    int column;
    double number;
    const char16_t *text;
};

extern const std::array<std::u16string_view, kColumnCount> kHeaders;
extern const std::array<ElementRow, kElementCount> kElements;
extern const std::array<ExtraCell, 79> kExtraCells;

} // namespace QelCnv::ElementTableData
