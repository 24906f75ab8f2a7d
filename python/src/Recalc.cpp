#include "Recalc.h"

#include "Findings.h"
#include "Planning.h"
#include "RockColumn.h"
#include "Tables.h"

#include <QelCnv/CellAmount.h>
#include <QelCnv/ColumnLabel.h>
#include <QelCnv/Engine.h>
#include <QelCnv/FindingCodes.h>

#include <QStringList>

namespace py = pybind11;

namespace QelCnv::Python {

RecalcJob::RecalcJob(const RecalcArguments &arguments)
{
    const std::optional<IronSplit> split = IronSplit::named(QString::fromStdString(arguments.feSplit));
    if (!split)
        throw py::value_error("fe_split \"" + arguments.feSplit
                              + "\" is none of \"lemaitre-volcanic\", "
                                "\"lemaitre-plutonic\", \"as-analysed\", a ratio from 0 to 1 or \"fe3=RATIO\"");
    const std::optional<QString> defaultUnit = defaultUnitArgument(arguments.defaultUnit);
    checkTables(arguments.weights, {});
    m_settings.split = *split;
    m_settings.anhydrous = arguments.anhydrous;
    m_settings.molecular = arguments.molecular;
    m_settings.cations = arguments.cations;
    m_settings.mgNumber = arguments.mgNumber;
    m_settings.weights = QString::fromStdString(arguments.weights);
    m_settings.belowLimit = belowLimitNamed(arguments.belowLimit);
    m_locale = AmountReader::localeForDecimalMark(arguments.decimal == "," ? ',' : '.');
    m_negativeAsLimit = arguments.negativeAsLimit;
    m_layout = RockLayout::read(qtList(arguments.header),
                                arguments.volatiles ? qtList(*arguments.volatiles) : defaultVolatiles(), defaultUnit,
                                qtList(arguments.carry));
}

py::object RecalcJob::failure() const
{
    if (m_layout.readable())
        return py::none();
    return py::make_tuple(std::string(FindingCode::NoOxides), m_layout.failure.toStdString());
}

std::vector<long> RecalcJob::sourceColumns() const { return layoutColumns(m_layout); }

std::vector<std::string> RecalcJob::columns() const
{
    return stdList(recalcColumnNames(Recalculation(m_layout, m_settings)));
}

py::tuple RecalcJob::rules() const
{
    return py::make_tuple(m_settings.split.description().toStdString(), m_settings.weights.toStdString());
}

py::tuple RecalcJob::recalculate(const py::list &columns)
{
    const Recalculation recalculation(m_layout, m_settings);
    const size_t width = size_t(recalcColumnNames(recalculation).size()) - 1;
    const AmountReader reader(m_locale, m_negativeAsLimit);
    RockAnalysis analysis;
    std::vector<QString> ironFrom(py::len(columns) ? py::len(columns[0]) : 0);
    std::vector<std::pair<size_t, QList<Finding>>> findings;
    const py::array_t<double> values =
        eachRow(columns, width, findings, [&](size_t r, const TableCell *row, std::vector<double> &rowValues) {
            Recalculated out = recalculateRow(recalculation, row, reader, analysis, rowValues);
            if (out.recalculated)
                ironFrom[r] = out.iron.from;
            return out.findings;
        });
    py::list from;
    for (const QString &text : ironFrom)
        from.append(text.isNull() ? py::object(py::none()) : py::object(py::str(text.toStdString())));
    return py::make_tuple(from, values, rowFindings(findings));
}

py::tuple RecalcJob::norm(const py::list &columns)
{
    const CipwNorm norm(m_layout, m_settings);
    const AmountReader reader(m_locale, m_negativeAsLimit);
    RockAnalysis analysis;
    std::vector<std::pair<size_t, QList<Finding>>> findings;
    const py::array_t<double> values = eachRow(columns, size_t(normColumnNames().size()), findings,
                                               [&](size_t, const TableCell *row, std::vector<double> &rowValues) {
                                                   return normRow(norm, row, reader, analysis, rowValues).findings;
                                               });
    return py::make_tuple(values, rowFindings(findings));
}

} // namespace QelCnv::Python
