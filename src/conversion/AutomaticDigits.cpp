#include "AutomaticDigits.h"

#include "Rounding.h"

#include <QelCnv/Checked.h>
#include "../common/SignificantDigits.h"

#include <QelCnv/Constants.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace QelCnv {

namespace {

// The power of ten of the first significant digit, as the value's fifteen-digit
// text shows it: 0.001234 -> -3, 0.001 -> -3, 12345.6 -> 4. Read from the
// scientific text, so exact powers of ten are never off by one.
int decimalExponent(double value)
{
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
    const char *exponent = std::find(text, written.ptr, 'e') + 1;
    int result = 0;
    std::from_chars(*exponent == '+' ? exponent + 1 : exponent, written.ptr, result);
    return result;
}

// "." or "," or the locale's separator when it is that one character.
bool isDecimalSeparator(QStringView separator, QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || (separator.size() == 1 && separator.front() == c);
}

// The characters of an amount that stand for digit positions: all of them
// but one decimal separator ("." or "," or the locale's) and the bidi marks,
// which reading skips.
qint16 digitPositions(const NumberText::Format &format, const QString &amount)
{
    const QStringView separator = format.decimalSeparator();
    qsizetype marks = 0;
    bool hasSeparator = false;
    for (QChar c : amount) {
        marks += NumberText::isBidiMark(c) ? 1 : 0;
        hasSeparator = hasSeparator || isDecimalSeparator(separator, c);
    }
    return Checked::toInt16(Checked::toInt16(amount.size()) - marks - (hasSeparator ? 1 : 0));
}

// The position from 1 of the first "." in a number text, else of the first ",",
// else of the locale's decimal separator; 0 when it has none.
qsizetype separatorPosition(const NumberText::Format &format, const QString &text)
{
    for (const QString &separator : {QStringLiteral("."), QStringLiteral(","), format.decimalSeparator()}) {
        if (const qsizetype at = text.indexOf(separator); at >= 0 && !separator.isEmpty())
            return at + 1;
    }
    return 0;
}

// A separator of one character that a number text holds nowhere else, so
// that it stands where the text's "." would stand.
bool isPlainSeparator(const QString &separator)
{
    if (separator.size() != 1)
        return false;
    const QChar c = separator.front();
    return !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-') && c != QLatin1Char('+')
        && c != QLatin1Char('E');
}

// The decimals the automatic rule reads from the "%.15G" text of a nonzero
// product whose 15 digits are `fifteen`: the input's digit positions less
// the characters up to the text's decimal separator, or less all of them
// when it has none. The text is "-" for a negative product, then from 1E+00
// to below 1E+15 the digits before the point, from 1E-04 "0." and zeros,
// and otherwise a mantissa with its point unless it is one digit, then "E",
// the exponent's sign and two digits.
int textDecimals(int positions, bool negative, const SignificantDigits::Fifteen &fifteen)
{
    constexpr quint64 kSingleDigit = 100000000000000; // 10^14: one nonzero digit, then zeros
    const int sign = negative ? 1 : 0;
    const int exponent = fifteen.exponent;
    if (exponent >= 0 && exponent < 15)
        return positions - sign - (exponent + 1);
    const bool exponentForm = exponent < -4 || exponent >= 15;
    if (!exponentForm || fifteen.digits % kSingleDigit != 0)
        return positions - sign - 1;
    return positions - sign - 5;
}

bool fitsInt16(int value)
{
    return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
}

} // namespace

void roundToDigits(const NumberText::Format &format, const QString &inputValue, QString &outputValue, qint16 &digits)
{
    if (digits != AutomaticDigits) {
        outputValue = roundedText(roundValue(outputValue, digits, format), format);
        return;
    }
    const qint16 significant = digitPositions(format, inputValue);
    const qsizetype point = separatorPosition(format, outputValue);
    qint16 automatic = Checked::toInt16(point == 0 ? significant - outputValue.size() : significant - point + 1);
    QString rounded = roundedText(roundValue(outputValue, automatic, format), format);
    if (rounded == QLatin1String("0")) {
        // A nonzero value that those decimals would show as 0 gets as many
        // significant digits as the input has instead (at least one).
        const double value = format.toDouble(outputValue);
        if (value != 0.0) {
            automatic = Checked::toInt16(qint64(qMax<qint16>(significant, 1)) - 1 - decimalExponent(value));
            rounded = roundedText(roundValue(outputValue, automatic, format), format);
        }
    }
    digits = automatic;
    outputValue = rounded;
}

std::optional<AutomaticRounding> automaticRounding(const NumberText::Format &format, const QString &inputValue,
                                                   double product)
{
    if (inputValue.size() > std::numeric_limits<qint16>::max() || !isPlainSeparator(format.decimalSeparator()))
        return std::nullopt;
    const qint16 positions = digitPositions(format, inputValue);
    if (product == 0.0) {
        // The text of either zero is "0": no separator, one character.
        const int automatic = positions - 1;
        if (!fitsInt16(automatic))
            return std::nullopt;
        return AutomaticRounding{qint16(automatic), roundedProduct(product, qint16(automatic))};
    }
    const std::optional<SignificantDigits::Fifteen> fifteen = SignificantDigits::fifteenOf(std::fabs(product));
    if (!fifteen)
        return std::nullopt;
    int automatic = textDecimals(positions, product < 0, *fifteen);
    if (!fitsInt16(automatic))
        return std::nullopt;
    float rounded = roundedProduct(product, qint16(automatic));
    if (rounded == 0.0f) {
        // As roundToDigits(): significant digits instead of a 0.
        automatic = std::max<int>(positions, 1) - 1 - fifteen->exponent;
        if (!fitsInt16(automatic))
            return std::nullopt;
        rounded = roundedProduct(product, qint16(automatic));
    }
    return AutomaticRounding{qint16(automatic), rounded};
}

} // namespace QelCnv
