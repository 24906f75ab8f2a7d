#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QelCnv::Cli {

// Reads an amount the way the engine reads one: blanks, an optional sign,
// digits with at most one decimal mark, an optional exponent (E or e), blanks.
// Nothing for any other text and for a magnitude beyond the double range; a
// value too small for a double reads as zero.
// Example: (" -1.5E3 ", ".") -> -1500; ("12,5", ".") -> nothing.
std::optional<double> parseAmount(std::string_view text, std::string_view decimalMark);

// Appends `value` in its shortest round-trip form (std::to_chars) with the
// decimal mark; both zeros as "0". Example: (142974.5f, ",") -> "142974,5".
void appendShortest(std::string &out, float value, std::string_view decimalMark);

} // namespace QelCnv::Cli
