#include "NumberText.h"

#include <QelCnv/Checked.h>
#include "PowersOfTen.h"
#include "SignificantDigits.h"
#include "TextWriter.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace QelCnv::NumberText {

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
    // Initial-exec: read beside the thread register, not through the dynamic loader.
    __attribute__((tls_model("initial-exec"))) thread_local QLocale cachedLocale(QLocale::c());
    __attribute__((tls_model("initial-exec"))) thread_local Format cachedFormat = Format::of(cachedLocale);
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

const Format &Format::regional() { return regionalFormat(); }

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
    QString text;
    appendRegional(text, begin, end);
    return text;
}

void Format::appendRegional(QString &text, const char *begin, const char *end) const
{
    const qsizetype start = text.size();
    // At most one "." becomes the separator.
    text.resize(start + qsizetype(end - begin) + std::max<qsizetype>(m_separator.size() - 1, 0));
    QChar *out = text.data() + start;
    for (const char *c = begin; c != end; ++c) {
        if (*c == '.') {
            for (QChar s : m_separator)
                *out++ = s;
        } else {
            *out++ = QLatin1Char(*c == 'e' ? 'E' : *c);
        }
    }
    text.truncate(out - text.constData());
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

namespace {

// Writes "%.7G" of a value from its 7 significant digits, as to_chars would
// with "E" for the exponent mark and the separator for ".": answers the end.
char16_t *writeSevenDigits(char16_t *out, bool negative, SignificantDigits::Seven seven, QStringView separator)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    char16_t digits[7];
    digits[0] = char16_t(u'0' + seven.digits / 1000000);
    const quint32 rest = seven.digits % 1000000;
    const quint32 pairs[3] = {rest / 10000, rest / 100 % 100, rest % 100};
    for (int i = 0; i < 3; ++i) {
        digits[1 + 2 * i] = char16_t(kPairs[2 * pairs[i]]);
        digits[2 + 2 * i] = char16_t(kPairs[2 * pairs[i] + 1]);
    }
    int last = 6; // the last digit that is no trailing zero
    while (last > 0 && digits[last] == u'0')
        --last;
    const int exponent = seven.exponent;
    const auto writeSeparator = [&] { out = std::copy(separator.utf16(), separator.utf16() + separator.size(), out); };
    if (negative)
        *out++ = u'-';
    if (exponent < -4 || exponent >= 7) {
        *out++ = digits[0];
        if (last > 0)
            writeSeparator();
        out = std::copy(digits + 1, digits + last + 1, out);
        *out++ = u'E';
        *out++ = exponent < 0 ? u'-' : u'+';
        *out++ = char16_t(u'0' + std::abs(exponent) / 10);
        *out++ = char16_t(u'0' + std::abs(exponent) % 10);
    } else if (exponent >= 0) {
        out = std::copy(digits, digits + exponent + 1, out);
        if (last > exponent)
            writeSeparator();
        out = std::copy(digits + exponent + 1, digits + std::max(last, exponent) + 1, out);
    } else {
        *out++ = u'0';
        writeSeparator();
        out = std::fill_n(out, -exponent - 1, u'0');
        out = std::copy(digits, digits + last + 1, out);
    }
    return out;
}

} // namespace

QString Format::fromSingle(float value) const
{
    QString text;
    appendSingle(text, value);
    return text;
}

void Format::appendSingle(QString &text, float value) const
{
    char16_t buffer[kSingleTextRoom];
    const qsizetype written = writeSingle(buffer, value);
    if (written >= 0)
        text.append(QStringView(buffer, written));
    else
        text += general(value, 7);
}

void Format::assignSingle(QString &text, float value) const
{
    TextWriter writer(text, kSingleTextRoom);
    const qsizetype written = writeSingle(writer.room(kSingleTextRoom), value);
    if (written < 0) {
        text = general(value, 7);
        return;
    }
    writer.advance(written);
    writer.finish();
}

qsizetype Format::writeSingle(char16_t *out, float value) const
{
    if (value == 0) {
        *out = u'0';
        return 1;
    }
    // Most values an analysis writes are written from their digits directly.
    const std::optional<SignificantDigits::Seven> seven = SignificantDigits::sevenOf(std::fabs(value));
    if (!seven || m_separator.size() > kSingleTextRoom - 16)
        return -1;
    return writeSevenDigits(out, value < 0, *seven, m_separator) - out;
}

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

namespace {

// A plain decimal: an optional "-", then at most 15 ASCII digits with at most
// one separator and nothing else. Its digits as one integer over a power of
// ten are two exact operands, whose one rounding is the nearest double, as
// from_chars gives it; none for any other text.
std::optional<double> plainDecimal(QStringView text, char16_t separator)
{
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    qint64 digits = 0;
    int count = 0;
    int decimals = 0;
    bool separated = false;
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + (c - u'0');
            decimals += separated ? 1 : 0;
        } else if (c == separator && !separated) {
            separated = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    const double magnitude = double(digits) / kExactPowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<double> Format::parse(QStringView text) const
{
    // Most amounts are plain decimals, read without building a text for from_chars.
    if (m_separator.size() == 1) {
        if (const std::optional<double> value = plainDecimal(text, m_separator[0].unicode()))
            return value;
    }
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

QString decimalSeparator() { return regionalFormat().decimalSeparator(); }

} // namespace QelCnv::NumberText
