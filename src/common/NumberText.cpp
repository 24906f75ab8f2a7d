#include "NumberText.h"

#include "Checked.h"

#include <QLocale>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace QelCnv::NumberText {

namespace {

// The separator of the default locale, looked up again only when the default changes.
const QString &regionalSeparator()
{
    thread_local QLocale cachedLocale(QLocale::c());
    thread_local QString cachedSeparator = cachedLocale.decimalPoint();
    const QLocale current;
    if (current != cachedLocale) {
        cachedLocale = current;
        cachedSeparator = current.decimalPoint();
    }
    return cachedSeparator;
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

Format Format::regional() { return Format(regionalSeparator()); }

// Turns to_chars' "%g"-style output into the regional "%G" form.
QString Format::regionalise(const char *begin, const char *end) const
{
    if (end - begin == 2 && begin[0] == '-' && begin[1] == '0')
        return QStringLiteral("0");
    QString text(qsizetype(end - begin) + m_separator.size() - 1, Qt::Uninitialized);
    QChar *out = text.data();
    for (const char *c = begin; c != end; ++c) {
        if (*c == '.') {
            for (QChar s : m_separator)
                *out++ = s;
        } else {
            *out++ = QLatin1Char(*c == 'e' ? 'E' : *c);
        }
    }
    text.truncate(out - text.constData());
    return text;
}

template <typename T>
QString Format::general(T value, int precision) const
{
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return regionalise(buffer, result.ptr);
}

QString Format::fromSingle(float value) const { return general(value, 7); }

QString Format::fromDouble(double value) const { return general(value, 15); }

std::optional<double> Format::parse(QStringView text) const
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
    const QString &separator = m_separator;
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

bool Format::isNumeric(QStringView text) const
{
    try {
        return parse(text).has_value();
    } catch (const Error &) {
        return true; // a number, only too large to hold
    }
}

double Format::toDouble(QStringView text) const
{
    const std::optional<double> value = parse(text);
    if (!value)
        Checked::fail(Error::Code::TypeMismatch);
    return *value;
}

float Format::toSingle(QStringView text) const { return Checked::toSingle(toDouble(text)); }

QString fromSingle(float value) { return Format::regional().fromSingle(value); }
QString fromDouble(double value) { return Format::regional().fromDouble(value); }
std::optional<double> parse(QStringView text) { return Format::regional().parse(text); }
bool isNumeric(QStringView text) { return Format::regional().isNumeric(text); }
double toDouble(QStringView text) { return Format::regional().toDouble(text); }
float toSingle(QStringView text) { return Format::regional().toSingle(text); }
QString decimalSeparator() { return regionalSeparator(); }

} // namespace QelCnv::NumberText
