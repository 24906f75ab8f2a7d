#include "Delimiter.h"

#include <array>

namespace QelCnv::Cli {

namespace {

constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};

} // namespace

char detectDelimiter(std::string_view header)
{
    const size_t start = header.find_first_not_of(" \r\n");
    if (start == std::string_view::npos)
        return kCandidates[0];
    const size_t lineEnd = header.find_last_of('\n', start);
    header.remove_prefix(lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
    std::array<int, kCandidates.size()> counts{};
    bool quoted = false;
    for (char c : header) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted) {
            for (size_t i = 0; i < kCandidates.size(); ++i)
                counts[i] += c == kCandidates[i] ? 1 : 0;
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < kCandidates.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    return kCandidates[best];
}

bool headerLineEnds(std::string_view bytes, HeaderScan &scan)
{
    for (char c : bytes) {
        if (c == '"')
            scan.quoted = !scan.quoted;
        else if (c == '\n' && !scan.quoted && scan.content)
            return true;
        if (c != ' ' && c != '\r' && c != '\n')
            scan.content = true;
    }
    return false;
}

std::optional<char> delimiterNamed(std::string_view name)
{
    if (name == "," || name == "comma")
        return ',';
    if (name == ";" || name == "semicolon")
        return ';';
    if (name == "\t" || name == "tab" || name == "\\t")
        return '\t';
    return std::nullopt;
}

} // namespace QelCnv::Cli
