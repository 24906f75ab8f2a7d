#include "CellWords.h"

#include <algorithm>
#include <array>

namespace QelCnv::CellWords {

namespace {

// Lower case, as the words are compared.
// German labs write "n.n." (nicht nachweisbar) and "<NWG" or "<BG" (below the detection or determination limit).
// clang-format off
constexpr std::array<std::string_view, 22> kNotDetected = {
    "n.d.", "n.d", "nd", "n/d", "b.d.l.", "b.d.l", "bdl", "bd", "<dl", "< dl", "<d.l.", "<lod", "< lod",
    "<ld", "<l.d.", "below detection", "below detection limit", "not detected", "<mdl", "n.n.", "<nwg", "<bg"};
// clang-format on

constexpr std::array<std::string_view, 11> kNotAnalysed = {
    "n.a.", "n.a", "na", "n/a", "-", "--", "\u2013", "\u2014", "nan", "not analysed", "not analyzed"};

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalsLowered(std::string_view text, std::string_view word)
{
    return text.size() == word.size()
        && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) { return lower(a) == b; });
}

template <size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N> &words)
{
    return std::any_of(words.begin(), words.end(), [text](std::string_view word) { return equalsLowered(text, word); });
}

struct Qualifier {
    std::string_view text;
    bool below;
};

// Longer ones first, so that "<=" is not read as "<" and "=".
constexpr std::array<Qualifier, 6> kQualifiers = {
    {{"<=", true}, {"\u2264", true}, {"<", true}, {">=", false}, {"\u2265", false}, {">", false}}};

} // namespace

bool meansNotDetected(std::string_view text) { return isOneOf(text, kNotDetected); }

bool meansNotAnalysed(std::string_view text) { return text.empty() || isOneOf(text, kNotAnalysed); }

size_t qualifierLength(std::string_view text, bool &below)
{
    for (const Qualifier &qualifier : kQualifiers) {
        if (text.starts_with(qualifier.text)) {
            below = qualifier.below;
            return qualifier.text.size();
        }
    }
    return 0;
}

} // namespace QelCnv::CellWords
