#include <QelCnv/CellAmount.h>

#include "AmountText.h"
#include "CellWords.h"

#include "../common/FindingList.h"
#include "../common/NumberText.h"

#include <QelCnv/Error.h>

#include <algorithm>

namespace QelCnv {

namespace {

using Kind = CellAmount::Kind;

// What a negative number read as a limit is written with.
constexpr std::string_view kBelowMark = "<";

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

size_t blanksAt(std::string_view text, size_t i)
{
    size_t end = i;
    while (end < text.size() && text[end] == ' ')
        ++end;
    return end - i;
}

// The text without the group separators of a validly grouped integer part
// ("478,484.5" -> "478484.5" with "," and "."): groups of three digits after
// a first group of one to three; nothing when the text holds no separator or
// groups otherwise ("12,5", "1,23,456").
std::optional<QString> withoutGrouping(const QString &text, const QString &group, const QString &decimal)
{
    if (group.isEmpty() || !text.contains(group))
        return std::nullopt;
    qsizetype end = decimal.isEmpty() ? -1 : text.indexOf(decimal);
    if (end < 0)
        end = text.size();
    qsizetype start = 0;
    while (start < end && !text[start].isDigit())
        ++start;
    const QStringList groups = text.mid(start, end - start).split(group);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype digits = groups[i].size();
        const bool allDigits = std::all_of(groups[i].cbegin(), groups[i].cend(), [](QChar c) { return c.isDigit(); });
        if (!allDigits || digits == 0 || digits > 3 || (i > 0 && digits != 3))
            return std::nullopt;
    }
    return text.left(start) + groups.join(QString()) + text.mid(end);
}

} // namespace

AmountReader::AmountReader(const QLocale &locale, bool negativeAsLimit)
    : m_locale(locale), m_decimalMark(locale.decimalPoint().toStdString()), m_negativeAsLimit(negativeAsLimit),
      m_format(std::make_shared<const NumberText::Format>(NumberText::Format::of(locale)))
{
}

AmountReader::~AmountReader() = default;

QLocale AmountReader::localeForDecimalMark(char mark)
{
    return mark == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
}
AmountReader::AmountReader(const AmountReader &) = default;
AmountReader &AmountReader::operator=(const AmountReader &) = default;

// The engine's reading of a number text under the locale; the short plain
// decimals that make up most tables are read without building a QString.
// Nothing for a text that is no number, and for one too large for a double.
std::optional<double> AmountReader::number(std::string_view text) const
{
    if (const std::optional<double> value = readShortDecimal(text, m_decimalMark))
        return value;
    try {
        return m_format->parse(fromUtf8(text));
    } catch (const Error &) {
        return std::nullopt;
    }
}

CellAmount AmountReader::read(std::string_view cell) const
{
    const std::string_view text = withoutBlanks(cell);
    if (const std::optional<double> value = number(text)) {
        if (m_negativeAsLimit && *value < 0)
            return {Kind::BelowLimit, -*value, kBelowMark};
        return {Kind::Number, *value, {}};
    }
    if (CellWords::meansNotAnalysed(text))
        return {Kind::NotAnalysed, 0, {}};
    if (CellWords::meansNotDetected(text))
        return {Kind::NotDetected, 0, text};
    bool below = false;
    if (const size_t qualifier = CellWords::qualifierLength(text, below)) {
        const size_t markLength = qualifier + blanksAt(text, qualifier);
        if (const std::optional<double> limit = number(text.substr(markLength)))
            return {below ? Kind::BelowLimit : Kind::AboveRange, *limit, text.substr(0, markLength)};
    }
    return {Kind::NotANumber, 0, {}};
}

QString AmountReader::describe(std::string_view cell) const
{
    const CellAmount amount = read(cell);
    const QString text = quoted(fromUtf8(withoutBlanks(cell)));
    const QString limit = fromUtf8(withoutBlanks(cell).substr(amount.mark.size()));
    switch (amount.kind) {
    case Kind::Number: return {};
    case Kind::BelowLimit:
        if (amount.mark.data() == kBelowMark.data())
            return QStringLiteral("%1 is read as below the detection limit %2.")
                .arg(text, m_format->fromDouble(amount.value));
        return QStringLiteral("%1 is below the detection limit %2.").arg(text, limit);
    case Kind::AboveRange: return QStringLiteral("%1 is above the upper end of the range, %2.").arg(text, limit);
    case Kind::NotDetected: return QStringLiteral("%1 means not detected, with no limit given.").arg(text);
    case Kind::NotAnalysed:
        return withoutBlanks(cell).empty() ? QStringLiteral("No amount is given.")
                                           : QStringLiteral("%1 means not analysed.").arg(text);
    case Kind::NotANumber: break;
    }
    // Group separators are not read: "1,234" under "." may as well be a decimal comma.
    const QString plain = fromUtf8(withoutBlanks(cell));
    const std::optional<QString> ungrouped = withoutGrouping(plain, m_locale.groupSeparator(), m_locale.decimalPoint());
    if (ungrouped && number(ungrouped->toStdString()))
        return QStringLiteral("%1 is not a number here: amounts are written without the group separator %2, as "
                              "in %3.")
            .arg(text, quoted(m_locale.groupSeparator()), quoted(*ungrouped));
    if (otherSeparator(cell))
        return QStringLiteral("%1 is not a number here: the decimal separator is %2.")
            .arg(text, quoted(m_locale.decimalPoint()));
    try {
        (void)m_format->parse(fromUtf8(cell));
    } catch (const Error &) {
        return QStringLiteral("%1 is too large a number.").arg(text);
    }
    return QStringLiteral("%1 is no number, no detection limit (\"<0.01\") and no mark of a missing value "
                          "(\"n.d.\", \"n.a.\").")
        .arg(text);
}

std::optional<QString> AmountReader::otherSeparator(std::string_view cell) const
{
    if (read(cell).kind != Kind::NotANumber)
        return std::nullopt;
    const QString other = m_decimalMark == "," ? QStringLiteral(".") : QStringLiteral(",");
    const QString text = fromUtf8(withoutBlanks(cell));
    try {
        if (NumberText::Format(other).parse(text))
            return other;
    } catch (const Error &) {
    }
    return std::nullopt;
}

} // namespace QelCnv
