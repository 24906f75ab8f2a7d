#include <QelCnv/ColumnLabel.h>

#include "CapitalNames.h"
#include "UnitSpellings.h"

#include "../common/FindingList.h"
#include "../conversion/TotalMark.h"

#include <QelCnv/Engine.h>
#include <QelCnv/Error.h>

#include <algorithm>
#include <array>

namespace QelCnv {

namespace {

// What separates a formula from the unit after it.
bool isUnitSeparator(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('\t'); }

QString withoutTrailingSeparators(QString text)
{
    while (!text.isEmpty() && isUnitSeparator(text.back()))
        text.chop(1);
    return text.trimmed();
}

struct FormulaAndUnit {
    QString formula;
    QString unit;
};

// A unit in brackets closing the header: "SiO2 (wt.%)", "NI(PPM)", "Ba [µg/g]".
std::optional<FormulaAndUnit> bracketedUnit(const QString &text)
{
    const QChar close = text.back();
    if (close != QLatin1Char(')') && close != QLatin1Char(']'))
        return std::nullopt;
    const qsizetype open = text.lastIndexOf(close == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('['));
    if (open < 0)
        return std::nullopt;
    const std::optional<QString> unit =
        UnitSpellings::unitNamed(QStringView(text).sliced(open + 1, text.size() - open - 2).trimmed());
    if (!unit)
        return std::nullopt;
    return FormulaAndUnit{withoutTrailingSeparators(text.left(open)), *unit};
}

std::optional<FormulaAndUnit> splitUnit(const QString &text)
{
    if (std::optional<FormulaAndUnit> split = bracketedUnit(text))
        return split;
    if (const std::optional<UnitSpellings::TrailingUnit> unit = UnitSpellings::trailingUnit(text))
        return FormulaAndUnit{withoutTrailingSeparators(text.left(unit->start)), unit->unit};
    return std::nullopt;
}

// Water as whole-rock analyses name it: above and below 110 °C ("H2O+",
// "H2O-" or "H2O−", "H2OP", "H2OM" in published data files).
bool namesWater(const QString &formula)
{
    static constexpr std::array<const char16_t *, 5> kNames = {u"H2O+", u"H2O-", u"H2O\u2212", u"H2OP", u"H2OM"};
    for (const char16_t *name : kNames) {
        if (formula.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Letters, all of them capitals: "SIO2", "FE2O3T".
bool writtenInCapitals(const QString &formula)
{
    bool letter = false;
    for (const QChar c : formula) {
        if (c.isLower())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

bool isElementSymbol(const QString &name)
{
    return name.size() <= 3 && name.front().isUpper()
        && std::all_of(name.begin() + 1, name.end(), [](QChar c) { return c.isLower(); });
}

QString joinedAlternatives(const QStringList &names)
{
    QStringList quotedNames;
    for (const QString &name : names)
        quotedNames.append(quoted(name));
    return quotedNames.join(QStringLiteral(" or "));
}

} // namespace

QString ColumnLabel::format() const { return formula + QLatin1Char('/') + unit; }

QString ColumnLabel::text() const { return formula + (total ? QStringLiteral("T ") : QStringLiteral(" ")) + unit; }

HeaderReader::HeaderReader(const std::optional<QString> &defaultUnit) : m_engine(std::make_unique<Engine>())
{
    if (!defaultUnit)
        return;
    m_defaultUnit = unitNamed(*defaultUnit);
    if (!m_defaultUnit)
        throw Error(Error::Code::InvalidArgument,
                    QStringLiteral("%1 is not a unit: use \"%\", \"ppm\", \"ppb\", \"g/l\" or a spelling such as "
                                   "\"wt%\" or \"mg/kg\".")
                        .arg(quoted(*defaultUnit)));
}

HeaderReader::~HeaderReader() = default;

std::optional<QString> HeaderReader::unitNamed(QStringView text) { return UnitSpellings::unitNamed(text); }

const QStringList &HeaderReader::commonOxides() { return CapitalNames::commonOxides(); }

HeaderReading HeaderReader::read(const QString &header)
{
    const QString text = header.trimmed();
    if (text.isEmpty())
        return {std::nullopt, QStringLiteral("The header cell is empty.")};
    std::optional<FormulaAndUnit> split = splitUnit(text);
    if (!split && m_defaultUnit)
        split = FormulaAndUnit{text, *m_defaultUnit};
    if (!split)
        return {std::nullopt,
                QStringLiteral("%1 names no unit (\"%\", \"ppm\", \"ppb\", \"g/l\" or a spelling "
                               "such as \"wt%\" or \"mg/kg\").")
                    .arg(quoted(text))};
    if (split->formula.isEmpty())
        return {std::nullopt, QStringLiteral("%1 names no formula before its unit.").arg(quoted(text))};
    HeaderReading reading;
    reading.label = readFormula(split->formula, split->unit, reading.reason);
    return reading;
}

std::optional<ColumnLabel> HeaderReader::readFormula(const QString &formula, const QString &unit, QString &reason)
{
    if (namesWater(formula))
        return ColumnLabel{QStringLiteral("H2O"), unit, false};
    if (writtenInCapitals(formula)) {
        std::optional<ColumnLabel> label = readCapitals(formula, unit, reason);
        if (label || !reason.isEmpty())
            return label;
    }
    const QList<Finding> findings = m_engine->CheckFormula(formula);
    if (findings.isEmpty())
        return ColumnLabel{formula, unit, false};
    const QString stem = withoutTotalMark(formula);
    if (stem != formula && m_engine->CheckFormula(stem).isEmpty())
        return ColumnLabel{stem, unit, true};
    reason = QStringLiteral("%1 is no formula: %2").arg(quoted(formula), findings.first().message);
    return std::nullopt;
}

// A name in capitals, looked up as it is, then without a total mark: "TOT"
// after any name, "T" after an oxide only ("FEOT", but "LAT" is no total La).
std::optional<ColumnLabel> HeaderReader::readCapitals(const QString &formula, const QString &unit,
                                                      QString &reason) const
{
    const CapitalNames &names = CapitalNames::instance();
    QStringList matches = names.matching(formula);
    bool total = false;
    if (matches.isEmpty() && formula.size() > 3 && formula.endsWith(QLatin1String("TOT"))) {
        matches = names.matching(QStringView(formula).chopped(3));
        total = true;
    }
    if (matches.isEmpty() && formula.size() > 1 && formula.endsWith(QLatin1Char('T'))) {
        matches = names.matching(QStringView(formula).chopped(1));
        if (matches.size() == 1 && isElementSymbol(matches.first()))
            matches.clear();
        total = true;
    }
    if (matches.size() > 1) {
        reason = QStringLiteral("%1 may stand for %2: write it in its own case.")
                     .arg(quoted(formula), joinedAlternatives(matches));
        return std::nullopt;
    }
    if (matches.isEmpty())
        return std::nullopt;
    return ColumnLabel{matches.first(), unit, total};
}

} // namespace QelCnv
