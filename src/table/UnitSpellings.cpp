#include "UnitSpellings.h"

#include <array>

namespace QelCnv::UnitSpellings {

namespace {

struct Spelling {
    const char16_t *text;
    const char16_t *unit;
};

// Longer spellings first, so that "wt %" is found before "%". µ is written as
// the micro sign and as the Greek letter, and as "u" where neither is at hand.
// Milligrams per litre are ppm and micrograms per litre ppb: the engine's
// solutions weigh 1 g/ml (1 % = 10 g/l).
constexpr std::array<Spelling, 21> kSpellings = {{
    {u"wt. %", u"%"},  {u"wt.%", u"%"},        {u"wt %", u"%"},         {u"wt%", u"%"},          {u"pct", u"%"},
    {u"%", u"%"},      {u"mg/kg", u"ppm"},     {u"\u00b5g/g", u"ppm"},  {u"\u03bcg/g", u"ppm"},  {u"ug/g", u"ppm"},
    {u"mg/l", u"ppm"}, {u"ppm", u"ppm"},       {u"\u00b5g/kg", u"ppb"}, {u"\u03bcg/kg", u"ppb"}, {u"ug/kg", u"ppb"},
    {u"ng/g", u"ppb"}, {u"\u00b5g/l", u"ppb"}, {u"\u03bcg/l", u"ppb"},  {u"ug/l", u"ppb"},       {u"ppb", u"ppb"},
    {u"g/l", u"g/l"},
}};

bool isSeparator(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('\t'); }

} // namespace

std::optional<QString> unitNamed(QStringView text)
{
    for (const Spelling &spelling : kSpellings) {
        if (text.compare(QStringView(spelling.text), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(spelling.unit);
    }
    return std::nullopt;
}

std::optional<TrailingUnit> trailingUnit(QStringView text)
{
    for (const Spelling &spelling : kSpellings) {
        const QStringView unit(spelling.text);
        if (text.size() <= unit.size() || !text.endsWith(unit, Qt::CaseInsensitive))
            continue;
        const qsizetype start = text.size() - unit.size();
        if (isSeparator(text[start - 1]))
            return TrailingUnit{start, QString::fromUtf16(spelling.unit)};
    }
    return std::nullopt;
}

} // namespace QelCnv::UnitSpellings
