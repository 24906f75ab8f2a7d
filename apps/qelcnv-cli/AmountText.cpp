#include "AmountText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace QelCnv::Cli {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the parts of a number text lie, once its form is checked.
struct NumberShape {
    size_t begin = 0;         // the sign, or the first mantissa character
    size_t end = 0;           // after the last character but blanks
    bool plusSign = false;
    bool hasMark = false;
    size_t exponentStart = 0; // the exponent's first digit or sign; end when there is none
    size_t digits = 0;
};

size_t skipDigits(std::string_view text, size_t i, size_t end, NumberShape &shape)
{
    for (; i < end && isDigit(text[i]); ++i)
        ++shape.digits;
    return i;
}

bool markAt(std::string_view text, size_t i, std::string_view mark)
{
    return !mark.empty() && i < text.size() && text[i] == mark[0] && text.substr(i).starts_with(mark);
}

std::optional<NumberShape> shapeOf(std::string_view text, std::string_view mark)
{
    NumberShape shape;
    size_t i = 0;
    size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;
    while (end > i && text[end - 1] == ' ') --end;
    shape.begin = i;
    shape.end = end;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        shape.plusSign = text[i] == '+';
        ++i;
    }
    i = skipDigits(text, i, end, shape);
    if (markAt(text.substr(0, end), i, mark)) {
        shape.hasMark = true;
        i = skipDigits(text, i + mark.size(), end, shape);
    }
    if (shape.digits == 0)
        return std::nullopt;
    shape.exponentStart = end;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        shape.exponentStart = ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t exponentBegin = i;
        while (i < end && isDigit(text[i])) ++i;
        if (i == exponentBegin)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    return shape;
}

// The decimal exponent of the first significant digit of an ASCII mantissa ("0012.5" -> 1, "0.003" -> -3).
int64_t leadingExponent(std::string_view mantissa)
{
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] >= '1' && mantissa[i] <= '9')
            return i < point ? int64_t(point - i - 1) : int64_t(point) - int64_t(i);
    }
    return 0;
}

int64_t exponentValue(std::string_view exponent)
{
    int64_t sign = 1;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0] == '-' ? -1 : 1;
        exponent.remove_prefix(1);
    }
    int64_t value = 0;
    for (char c : exponent) {
        if (value < 1000000000) value = value * 10 + (c - '0');
    }
    return sign * value;
}

// Reads a checked ASCII number with "." as its mark; out of range is zero when tiny, nothing when huge.
std::optional<double> readAscii(std::string_view ascii, size_t exponentStart)
{
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc())
        return value;
    if (result.ec != std::errc::result_out_of_range)
        return std::nullopt;
    const bool negative = ascii.front() == '-';
    std::string_view mantissa = ascii.substr(negative ? 1 : 0, exponentStart - (negative ? 1 : 0));
    if (exponentStart < ascii.size())
        mantissa.remove_suffix(1); // the E
    const int64_t exponent = exponentStart < ascii.size() ? exponentValue(ascii.substr(exponentStart)) : 0;
    if (leadingExponent(mantissa) + exponent < 0)
        return negative ? -0.0 : 0.0;
    return std::nullopt;
}

// Any number text: its form checked, then read by from_chars.
std::optional<double> parseGeneral(std::string_view text, std::string_view decimalMark)
{
    const std::optional<NumberShape> shape = shapeOf(text, decimalMark);
    if (!shape)
        return std::nullopt;
    const size_t begin = shape->begin + (shape->plusSign ? 1 : 0);
    if (!shape->hasMark || decimalMark == ".")
        return readAscii(text.substr(begin, shape->end - begin), shape->exponentStart - begin);

    // Another mark: the same text with "." in its place.
    const std::string_view number = text.substr(begin, shape->end - begin);
    const size_t at = number.find(decimalMark);
    std::string ascii(number.substr(0, at));
    ascii += '.';
    ascii += number.substr(at + decimalMark.size());
    const size_t shift = decimalMark.size() - 1;
    return readAscii(ascii, shape->exponentStart - begin - shift);
}

// A short plain decimal ("-12.345", at most 15 digits, no exponent) read in one
// pass: its digits as an integer divided by a power of ten, both exact in a
// double, so one correctly rounded division gives what from_chars gives.
// Nothing for any other text, which parseGeneral() then reads.
std::optional<double> parseShortDecimal(const char *p, const char *end, std::string_view mark)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    uint64_t mantissa = 0;
    const char *digitsStart = p;
    while (p < end && isDigit(*p))
        mantissa = mantissa * 10 + uint64_t(*p++ - '0');
    int digits = int(p - digitsStart);
    int fractionDigits = 0;
    if (p < end && *p == mark[0] && size_t(end - p) >= mark.size()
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

} // namespace

std::optional<double> parseAmount(std::string_view text, std::string_view decimalMark)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    if (!decimalMark.empty())
        if (const std::optional<double> value = parseShortDecimal(begin, end, decimalMark))
            return value;
    return parseGeneral(text, decimalMark);
}

void appendShortest(std::string &out, float value, std::string_view decimalMark)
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

} // namespace QelCnv::Cli
