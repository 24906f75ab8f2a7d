#include "NumberText.h"

#include "Checked.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace QelCnv::Reference::NumberText {

namespace {

QString withoutBidiMarks(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (QChar c : text)
        if (!isBidiMark(c))
            plain += c;
    return plain;
}

// The default locale's format, looked up again only when the default changes.
const Format &regionalFormat()
{
    thread_local QLocale cachedLocale(QLocale::c());
    thread_local Format cachedFormat = Format::of(cachedLocale);
    const QLocale current;
    if (current != cachedLocale) {
        cachedLocale = current;
        cachedFormat = Format::of(current);
    }
    return cachedFormat;
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

// Decimal exponent of the first significant digit of an ASCII mantissa such
// as "0012.5" (1) or "0.003" (-3); used to tell overflow from underflow.
qint64 leadingExponent(const char *mantissa, qsizetype length)
{
    qsizetype point = length;
    for (qsizetype i = 0; i < length; ++i)
        if (mantissa[i] == '.')
            point = i;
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

Format::Format(QString decimalSeparator, char32_t zeroDigit, QString minusSign, QString exponentMark)
    : m_separator(std::move(decimalSeparator)), m_zero(zeroDigit), m_minus(std::move(minusSign)),
      m_exponent(std::move(exponentMark))
{
}

Format Format::regional() { return regionalFormat(); }

Format Format::of(const QLocale &locale)
{
    const QString zero = locale.zeroDigit();
    const char32_t zeroDigit = zero.size() == 2 ? QChar::surrogateToUcs4(zero[0], zero[1]) : zero[0].unicode();
    const QString exponent = locale.exponential();
    const bool asciiExponent = exponent.compare(QLatin1String("e"), Qt::CaseInsensitive) == 0;
    return Format(locale.decimalPoint(), zeroDigit, withoutBidiMarks(locale.negativeSign()),
                  asciiExponent ? QString() : exponent);
}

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

// "+", "-" or the locale's minus at i, moving i past it: whether it is a minus; none when there is no sign.
std::optional<bool> Format::readSign(QStringView text, qsizetype &i) const
{
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        return text[i++] == QLatin1Char('-');
    if (!m_minus.isEmpty() && text.sliced(i).startsWith(m_minus)) {
        i += m_minus.size();
        return true;
    }
    return std::nullopt;
}

// An ASCII or native digit at i as its ASCII character, moving i past it; 0 when there is none.
char Format::readDigit(QStringView text, qsizetype &i) const
{
    if (i >= text.size())
        return 0;
    const QChar c = text[i];
    if (isAsciiDigit(c)) {
        ++i;
        return char(c.unicode());
    }
    if (m_zero == U'0')
        return 0;
    const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(c, text[i + 1]) : c.unicode();
    if (code < m_zero || code > m_zero + 9)
        return 0;
    i += pair ? 2 : 1;
    return char('0' + (code - m_zero));
}

bool Format::readExponentMark(QStringView text, qsizetype &i) const
{
    if (i < text.size() && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        return true;
    }
    if (m_exponent.isEmpty() || !text.sliced(i).startsWith(m_exponent))
        return false;
    i += m_exponent.size();
    return true;
}

std::optional<double> Format::parse(QStringView text) const
{
    if (std::any_of(text.begin(), text.end(), isBidiMark))
        return parseWithoutMarks(withoutBidiMarks(text));
    return parseWithoutMarks(text);
}

// A number as ASCII for from_chars, with where its parts start for telling overflow from underflow.
struct Format::AsciiNumber {
    QVarLengthArray<char, 64> chars;
    qsizetype mantissaStart = 0;
    qsizetype mantissaLength = 0;
    qsizetype exponentStart = 0;
    qint64 exponentSign = 1;

    std::optional<double> value() const;
};

std::optional<double> Format::AsciiNumber::value() const
{
    double result = 0;
    const char *end = chars.constData() + chars.size();
    const auto converted = std::from_chars(chars.constData(), end, result);
    if (converted.ec == std::errc::result_out_of_range) {
        // Either far too large or far too small: decide by the size of the mantissa and the exponent's sign.
        const qint64 exponent =
            exponentSign * saturatedExponent(chars.constData() + exponentStart, chars.size() - exponentStart);
        if (leadingExponent(chars.constData() + mantissaStart, mantissaLength) + exponent < 0)
            return chars.front() == '-' ? -0.0 : 0.0;
        Checked::fail(Error::Code::Overflow);
    }
    if (converted.ec != std::errc() || converted.ptr != end)
        return std::nullopt;
    return result;
}

// Digits with at most one decimal separator; false when there is no digit.
bool Format::readMantissa(QStringView text, qsizetype &i, AsciiNumber &number) const
{
    qsizetype digits = 0;
    bool seenSeparator = false;
    number.mantissaStart = number.chars.size();
    while (i < text.size()) {
        if (const char digit = readDigit(text, i)) {
            number.chars.append(digit);
            ++digits;
        } else if (!seenSeparator && !m_separator.isEmpty() && text.sliced(i).startsWith(m_separator)) {
            number.chars.append('.');
            seenSeparator = true;
            i += m_separator.size();
        } else {
            break;
        }
    }
    number.mantissaLength = number.chars.size() - number.mantissaStart;
    return digits > 0;
}

// An optional exponent: its mark, an optional sign and digits; false when the mark has no digits.
bool Format::readExponent(QStringView text, qsizetype &i, AsciiNumber &number) const
{
    number.exponentStart = number.chars.size();
    if (!readExponentMark(text, i))
        return true;
    number.chars.append('e');
    if (readSign(text, i).value_or(false)) {
        number.chars.append('-');
        number.exponentSign = -1;
    }
    number.exponentStart = number.chars.size();
    while (const char digit = readDigit(text, i))
        number.chars.append(digit);
    return number.chars.size() > number.exponentStart;
}

std::optional<double> Format::parseWithoutMarks(QStringView text) const
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    qsizetype i = 0;
    AsciiNumber number;
    if (readSign(text, i).value_or(false))
        number.chars.append('-');
    if (!readMantissa(text, i, number) || !readExponent(text, i, number) || i != text.size())
        return std::nullopt;
    return number.value();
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
bool isBidiMark(QChar c) { return c.unicode() == 0x200E || c.unicode() == 0x200F || c.unicode() == 0x061C; }

QString decimalSeparator() { return regionalFormat().decimalSeparator(); }

} // namespace QelCnv::Reference::NumberText
