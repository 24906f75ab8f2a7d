#pragma once

#include <array>
#include <cmath>
#include <string_view>

// Compiled-in element table: the rows of the hidden element grid.
namespace QelCnv::ElementTableData {

constexpr int kColumnCount = 56;
// The elements of the table, atomic numbers 1 to 106: the one count of elements.
constexpr int kElementCount = 106;

// The columns the engine reads, counted from 1 as the grid counts them.
constexpr int kAtomicNumberColumn = 1;
constexpr int kSymbolColumn = 2;
constexpr int kNameColumn = 3;
constexpr int kAtomicWeightColumn = 4;
constexpr int kOxideStateColumn = 5;
// Row 1 holds the headers; element Z is in row Z + 1.
constexpr int kHeaderRow = 1;
constexpr int rowOf(int atomicNumber) { return atomicNumber + 1; }

// Marks an oxide-state cell that holds the text "-" (no oxide).
constexpr double kNoOxide = NAN;

struct ElementRow {
    int atomicNumber;           // kAtomicNumberColumn
    std::u16string_view symbol; // kSymbolColumn
    std::u16string_view name;   // kNameColumn
    double atomicWeight;        // kAtomicWeightColumn
    double oxideState;          // kOxideStateColumn; kNoOxide for the text "-"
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
