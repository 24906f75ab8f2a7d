#include "AmountText.h"

#include <charconv>
#include <cstdint>

namespace QelCnv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
void appendShortestOf(std::string &out, T value, std::string_view decimalMark)
{
    if (value == 0) {
        out += '0';
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, size_t(result.ptr - buffer));
    const size_t point = text.find('.');
    if (point == std::string_view::npos || decimalMark == ".") {
        out += text;
        return;
    }
    out += text.substr(0, point);
    out += decimalMark;
    out += text.substr(point + 1);
}

} // namespace

std::string_view withoutBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<double> readShortDecimal(std::string_view text, std::string_view mark)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char *p = text.data();
    const char *end = p + text.size();
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    uint64_t mantissa = 0;
    const char *digitsStart = p;
    while (p < end && isDigit(*p))
        mantissa = mantissa * 10 + uint64_t(*p++ - '0');
    int digits = int(p - digitsStart);
    int fractionDigits = 0;
    if (!mark.empty() && p < end && *p == mark[0] && size_t(end - p) >= mark.size()
        && std::string_view(p, mark.size()) == mark) {
        p += mark.size();
        const char *fractionStart = p;
        while (p < end && isDigit(*p))
            mantissa = mantissa * 10 + uint64_t(*p++ - '0');
        fractionDigits = int(p - fractionStart);
        digits += fractionDigits;
    }
    if (p != end || digits == 0 || digits > 15)
        return std::nullopt;
    const double value = double(mantissa) / kPowers[fractionDigits];
    return negative ? -value : value;
}

void appendShortest(std::string &out, float value, std::string_view decimalMark)
{
    appendShortestOf(out, value, decimalMark);
}

void appendShortest(std::string &out, double value, std::string_view decimalMark)
{
    appendShortestOf(out, value, decimalMark);
}

} // namespace QelCnv
