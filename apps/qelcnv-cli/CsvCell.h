#pragma once

#include <string>
#include <string_view>

namespace QelCnv::Cli {

// A cell needs quotes when it holds the delimiter, a quote or a line break.
bool needsQuotes(std::string_view text, char delimiter);

// Appends one cell, quoted (RFC 4180, quotes doubled) only when it needs it.
// Example: ("12,5", ',') -> "\"12,5\"".
void appendCell(std::string &out, std::string_view text, char delimiter);

} // namespace QelCnv::Cli
