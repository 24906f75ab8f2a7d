#include <QelCnv/RockAnalysis.h>

#include "../conversion/UnitTable.h"

#include <QelCnv/ColumnLabel.h>
#include <QelCnv/Engine.h>

#include <algorithm>

namespace QelCnv {

namespace {

// The header's name: the cell before a unit ("LOI" of "LOI (wt.%)", "H2O+" of "H2O+_%").
QString nameOf(const QString &header)
{
    const QString text = header.trimmed();
    qsizetype end = 0;
    while (end < text.size() && !QStringLiteral(" _([\t").contains(text[end]))
        ++end;
    return text.left(end);
}

bool listed(const QStringList &names, const QString &name)
{
    return !name.isEmpty() && names.contains(name, Qt::CaseInsensitive);
}

// What a label names to a rock analysis; nothing for a column that is no part of it.
std::optional<RockRole> roleOf(const ColumnLabel &label, const Composition &composition)
{
    const auto &elements = composition.elements;
    const bool oxide = elements.size() == 2
        && (elements[0].symbol == QLatin1String("O")) != (elements[1].symbol == QLatin1String("O"));
    const bool iron = oxide && (elements[0].symbol == QLatin1String("Fe") || elements[1].symbol == QLatin1String("Fe"));
    if (label.total)
        return iron ? std::optional(RockRole::TotalIron) : std::nullopt;
    if (label.formula == QLatin1String("FeO"))
        return RockRole::FeO;
    if (label.formula == QLatin1String("Fe2O3"))
        return RockRole::Fe2O3;
    return oxide && !iron ? std::optional(RockRole::Oxide) : std::nullopt;
}

// The oxide an element is carried as, when `carried` names it: "Ba" -> the
// engine's oxide, "V=V2O3" -> V2O3, an element without an oxide -> itself.
std::optional<QString> carriedOxide(const Engine &engine, const QStringList &carried, const QString &element)
{
    for (const QString &entry : carried) {
        const QString symbol = entry.section(QLatin1Char('='), 0, 0).trimmed();
        if (symbol != element)
            continue;
        if (entry.contains(QLatin1Char('=')))
            return entry.section(QLatin1Char('='), 1).trimmed();
        QString oxide;
        try {
            oxide = engine.Oxide(symbol);
        } catch (...) {
        }
        return oxide.isEmpty() ? element : oxide;
    }
    return std::nullopt;
}

bool takenAlready(const QList<RockConstituent> &constituents, const RockConstituent &next)
{
    if (next.role == RockRole::TotalIron || next.role == RockRole::Volatile)
        return false;
    return std::any_of(constituents.begin(), constituents.end(),
                       [&](const RockConstituent &c) { return c.role == next.role && c.name == next.name; });
}

} // namespace

QString RockConstituent::describe() const
{
    if (column < 0)
        return name;
    return QStringLiteral("%1 (column %2)").arg(header.trimmed(), QString::number(column + 1));
}

QStringList defaultVolatiles()
{
    return {QStringLiteral("LOI"),  QStringLiteral("H2O"),          QStringLiteral("H2O+"),
            QStringLiteral("H2O-"), QString::fromUtf8("H2O\u2212"), QStringLiteral("CO2")};
}

std::vector<qsizetype> RockLayout::columns() const
{
    std::vector<qsizetype> list;
    list.reserve(size_t(constituents.size()));
    for (const RockConstituent &c : constituents)
        list.push_back(c.column);
    return list;
}

RockLayout RockLayout::read(const QStringList &header, const QStringList &volatiles,
                            const std::optional<QString> &defaultUnit, const QStringList &carried)
{
    RockLayout layout;
    HeaderReader reader(defaultUnit);
    Engine engine;
    const UnitTable units;
    for (qsizetype column = 0; column < header.size(); ++column) {
        RockConstituent next;
        next.column = column;
        next.header = header[column];
        const HeaderReading reading = reader.read(header[column]);
        const QString name = nameOf(header[column]);
        if (listed(volatiles, name) || (reading.label && listed(volatiles, reading.label->formula))) {
            next.name = reading.label && !listed(volatiles, name) ? reading.label->formula : name;
            next.role = RockRole::Volatile;
            if (reading.label)
                next.toPercent = 1 / units.factor(units.indexOf(reading.label->unit));
        } else if (reading.label && !reading.label->total && carriedOxide(engine, carried, reading.label->formula)) {
            next.element = reading.label->formula;
            next.name = *carriedOxide(engine, carried, next.element);
            next.toPercent = 1 / units.factor(units.indexOf(reading.label->unit));
        } else if (reading.label) {
            const std::optional<RockRole> role = roleOf(*reading.label, engine.Analyse(reading.label->formula));
            if (!role)
                continue;
            next.name = reading.label->formula;
            next.role = *role;
            next.toPercent = 1 / units.factor(units.indexOf(reading.label->unit));
        } else {
            continue;
        }
        if (!takenAlready(layout.constituents, next))
            layout.constituents.append(next);
    }
    const auto has = [&](auto test) {
        return std::any_of(layout.constituents.begin(), layout.constituents.end(), test);
    };
    if (!has([](const RockConstituent &c) { return c.role != RockRole::Volatile; }))
        layout.failure = QStringLiteral("The header names no oxide (such as \"SiO2 %\" or \"SIO2\"): it holds no rock "
                                        "analysis.");
    else if (!has([](const RockConstituent &c) {
                 return c.role == RockRole::FeO || c.role == RockRole::Fe2O3 || c.role == RockRole::TotalIron;
             }))
        layout.failure = QStringLiteral("The header names no iron column (FeO, Fe2O3, FeOT or Fe2O3T): the iron "
                                        "cannot be split.");
    return layout;
}

} // namespace QelCnv
