#include "FormatSplitting.h"

#include "UnitTable.h"

#include "../formula/FormulaChars.h"

namespace QelCnv {

FormulaAndUnit splitAtSeparator(const QString &format, const QString &separator, const UnitTable &units)
{
    if (separator.isEmpty())
        return {};
    const qsizetype first = format.indexOf(separator);
    if (first < 0)
        return {};
    const QStringView formula = QStringView(format).left(first);
    const qsizetype behindFirst = first + separator.size();
    const QStringView afterFirst = QStringView(format).mid(behindFirst);
    if (units.contains(afterFirst))
        return {formula, afterFirst};
    const qsizetype second = format.indexOf(separator, behindFirst);
    return {formula, second < 0 ? afterFirst : QStringView(format).mid(second + separator.size())};
}

namespace {

bool isFormulaRunChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || FormulaChars::isDigit(c);
}

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

bool startsWithTot(QStringView text, qsizetype position)
{
    return text.mid(position, 3).compare(QLatin1String("TOT"), Qt::CaseInsensitive) == 0;
}

} // namespace

FormulaAndUnit splitBySuffix(const QString &format, MissingSuffix missing)
{
    QStringView unit;
    QStringView rest;
    if (format.endsWith(QLatin1Char('%'))) {
        unit = QStringView(format).right(1);
        rest = QStringView(format).chopped(1);
    } else if (format.endsWith(QLatin1String("ppm")) || format.endsWith(QLatin1String("ppb"))) {
        unit = QStringView(format).right(3);
        rest = QStringView(format).chopped(3);
    } else if (missing == MissingSuffix::WholeText) {
        return {trimBlanks(format), {}};
    }
    rest = trimBlanks(rest);

    qsizetype end = 0;
    while (end < rest.size() && isFormulaRunChar(rest[end]) && !startsWithTot(rest, end))
        ++end;
    return {end == 0 ? rest : rest.left(end), unit};
}

} // namespace QelCnv
