#include <QelCnv/Recalculation.h>

namespace QelCnv {

namespace {

QStringList cationNames(const Recalculation &recalculation)
{
    QStringList names;
    const QStringList &oxides = recalculation.oxideNames();
    qsizetype constituent = 0;
    const QList<RockConstituent> &constituents = recalculation.layout().constituents;
    for (const QString &oxide : oxides) {
        if (oxide == QLatin1String("Fe2O3") || oxide == QLatin1String("FeO")) {
            names.append(oxide == QLatin1String("FeO") ? QStringLiteral("Fe2+") : QStringLiteral("Fe3+"));
            continue;
        }
        while (constituents[constituent].role != RockRole::Oxide || constituents[constituent].name != oxide)
            ++constituent;
        names.append(recalculation.masses().cation(constituent));
    }
    return names;
}

void appendEach(QStringList &columns, const QStringList &names, const QString &suffix)
{
    for (const QString &name : names)
        columns.append(name + suffix);
}

void appendValues(std::vector<double> &values, const std::vector<double> &from, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        values.push_back(i < from.size() ? from[i] : NoValue);
}

} // namespace

QStringList recalcColumnNames(const Recalculation &recalculation)
{
    const RecalcSettings &settings = recalculation.settings();
    const QStringList &oxides = recalculation.oxideNames();
    QStringList columns{QStringLiteral("Iron from"), QStringLiteral("Fe2O3T % calc"), QStringLiteral("FeO/(FeO+Fe2O3)"),
                        QStringLiteral("Total % analysed")};
    if (settings.anhydrous) {
        columns.append(QStringLiteral("Total % volatile-free"));
        appendEach(columns, oxides, QStringLiteral(" % adj"));
    } else {
        columns.append({QStringLiteral("Fe2O3 % split"), QStringLiteral("FeO % split")});
    }
    if (settings.molecular) {
        appendEach(columns, oxides, QStringLiteral(" mol/100 g"));
        appendEach(columns, oxides, QStringLiteral(" mol %"));
    }
    if (settings.cations) {
        const QStringList cations = cationNames(recalculation);
        appendEach(columns, cations, QStringLiteral(" cat/100 g"));
        appendEach(columns, cations, QStringLiteral(" cat"));
        columns.append(QStringLiteral("O mol/100 g"));
    }
    if (settings.mgNumber)
        columns.append(QStringLiteral("Mg#"));
    return columns;
}

void recalcColumnValues(const Recalculation &recalculation, const Recalculated &row, std::vector<double> &values)
{
    const RecalcSettings &settings = recalculation.settings();
    const size_t count = size_t(recalculation.oxideNames().size());
    const size_t start = values.size();
    values.push_back(row.iron.fe2O3T);
    values.push_back(row.split.ratio);
    values.push_back(row.analyticalTotal);
    if (settings.anhydrous) {
        values.push_back(row.volatileFreeTotal);
        appendValues(values, row.oxides, count);
    } else {
        values.push_back(row.split.fe2O3);
        values.push_back(row.split.feO);
    }
    if (settings.molecular) {
        appendValues(values, row.moles, count);
        appendValues(values, row.molPercent, count);
    }
    if (settings.cations) {
        appendValues(values, row.cationMoles, count);
        appendValues(values, row.cationFractions, count);
        values.push_back(row.oxygen);
    }
    if (settings.mgNumber)
        values.push_back(row.mgNumber);
    if (!row.recalculated)
        std::fill(values.begin() + qsizetype(start), values.end(), NoValue);
}

Recalculated recalculateRow(const Recalculation &recalculation, const TableCell *cells, const AmountReader &reader,
                            RockAnalysis &scratch, std::vector<double> &values)
{
    scratch.read(recalculation.layout(), cells, reader, recalculation.settings().belowLimit);
    Recalculated row = recalculation.recalculate(scratch);
    values.clear();
    recalcColumnValues(recalculation, row, values);
    return row;
}

} // namespace QelCnv
