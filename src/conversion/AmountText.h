#pragma once

#include <QelCnv/ShortestText.h>

#include <optional>
#include <string>
#include <string_view>

namespace QelCnv {

// The text without the blanks around it, as a cell's amount is read.
// Example: "  12.5 " -> "12.5".
std::string_view withoutBlanks(std::string_view text);

// Reads a short plain decimal in one pass: an optional "-", at most 15 digits
// with at most one decimal mark (UTF-8, any length), and nothing else, not
// even blanks. Its digits as an integer divided by a power of ten are both
// exact in a double, so one correctly rounded division gives what from_chars
// gives. Nothing for any other text, which the general reading then reads.
// Example: ("-12,345", ",") -> -12.345; ("1e3", ".") -> nothing.
std::optional<double> readShortDecimal(std::string_view text, std::string_view decimalMark);

} // namespace QelCnv
