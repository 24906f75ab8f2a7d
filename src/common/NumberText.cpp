#include "NumberText.h"

#include "Checked.h"

#include <QLocale>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace QelCnv::NumberText {

namespace {

// Turns to_chars' "%g"-style output into the regional "%G" form.
QString regionalise(const char *begin, const char *end)
{
    QString text = QString::fromLatin1(begin, end - begin);
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text.replace(point, 1, decimalSeparator());
    return text;
}

template <typename T>
QString formatGeneral(T value, int precision)
{
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return regionalise(buffer, result.ptr);
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

// Decimal exponent of the first significant digit of an ASCII mantissa such
// as "0012.5" (1) or "0.003" (-3); used to tell overflow from underflow.
qint64 leadingExponent(const char *mantissa, qsizetype length)
{
    qsizetype point = length;
    for (qsizetype i = 0; i < length; ++i)
        if (mantissa[i] == '.') point = i;
    for (qsizetype i = 0; i < length; ++i) {
        if (mantissa[i] < '1' || mantissa[i] > '9')
            continue;
        return i < point ? qint64(point - i - 1) : qint64(point - i);
    }
    return 0;
}

qint64 saturatedExponent(const char *digits, qsizetype length)
{
    qint64 value = 0;
    for (qsizetype i = 0; i < length && value < 1000000000; ++i)
        value = value * 10 + (digits[i] - '0');
    return value;
}

} // namespace

QString decimalSeparator() { return QLocale().decimalPoint(); }

QString fromSingle(float value) { return formatGeneral(value, 7); }

QString fromDouble(double value) { return formatGeneral(value, 15); }

std::optional<double> parse(QStringView text)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;

    QVarLengthArray<char, 64> ascii;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-')) ascii.append('-');
        ++i;
    }
    const QString separator = decimalSeparator();
    qsizetype mantissaDigits = 0;
    bool seenSeparator = false;
    const qsizetype mantissaStart = ascii.size();
    while (i < end) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            ascii.append(char(c.unicode()));
            ++mantissaDigits;
            ++i;
        } else if (!seenSeparator && !separator.isEmpty() && text.mid(i).startsWith(separator)) {
            ascii.append('.');
            seenSeparator = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    const qsizetype mantissaLength = ascii.size() - mantissaStart;

    qint64 exponentSign = 1;
    qsizetype exponentStart = ascii.size();
    if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ascii.append('e');
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            if (text[i] == QLatin1Char('-')) { ascii.append('-'); exponentSign = -1; }
            ++i;
        }
        exponentStart = ascii.size();
        qsizetype exponentDigits = 0;
        while (i < end && isAsciiDigit(text[i])) {
            ascii.append(char(text[i].unicode()));
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Either far too large or far too small: decide by the size of the mantissa and the exponent's sign.
        const qint64 exponent = exponentSign * saturatedExponent(ascii.constData() + exponentStart,
                                                                 ascii.size() - exponentStart);
        const bool tiny = leadingExponent(ascii.constData() + mantissaStart, mantissaLength) + exponent < 0;
        if (tiny)
            return ascii.front() == '-' ? -0.0 : 0.0;
        Checked::fail(Error::Code::Overflow);
    }
    if (result.ec != std::errc() || result.ptr != ascii.constData() + ascii.size())
        return std::nullopt;
    return value;
}

bool isNumeric(QStringView text)
{
    try {
        return parse(text).has_value();
    } catch (const Error &) {
        return true; // a number, only too large to hold
    }
}

double toDouble(QStringView text)
{
    const std::optional<double> value = parse(text);
    if (!value)
        Checked::fail(Error::Code::TypeMismatch);
    return *value;
}

float toSingle(QStringView text) { return Checked::toSingle(toDouble(text)); }

} // namespace QelCnv::NumberText
