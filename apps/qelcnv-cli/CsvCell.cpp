#include "CsvCell.h"

namespace QelCnv::Cli {

bool needsQuotes(std::string_view text, char delimiter)
{
    for (char c : text) {
        if (c == delimiter || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

void appendCell(std::string &out, std::string_view text, char delimiter)
{
    if (!needsQuotes(text, delimiter)) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace QelCnv::Cli
