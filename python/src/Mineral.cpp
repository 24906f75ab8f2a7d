#include "Mineral.h"

#include "Findings.h"
#include "Planning.h"
#include "RockColumn.h"
#include "Tables.h"

#include <QelCnv/ColumnLabel.h>
#include <QelCnv/FindingCodes.h>

namespace py = pybind11;

namespace QelCnv::Python {

MineralJob::MineralJob(const MineralArguments &arguments)
{
    const std::optional<FerricRule> ferric = ferricRuleNamed(QString::fromStdString(arguments.fe3));
    if (!ferric)
        throw py::value_error("fe3 \"" + arguments.fe3 + "\" is neither \"none\" nor \"droop\"");
    const std::optional<QString> defaultUnit = defaultUnitArgument(arguments.defaultUnit);
    checkTables(arguments.weights, {});
    m_settings.ferric = *ferric;
    m_settings.weights = QString::fromStdString(arguments.weights);
    m_settings.belowLimit = belowLimitNamed(arguments.belowLimit);
    if (const std::optional<QString> reason = MineralSettings::choose(QString::fromStdString(arguments.group),
                                                                      arguments.oxygens, arguments.cations, m_settings))
        throw py::value_error(reason->toStdString());
    m_locale = AmountReader::localeForDecimalMark(arguments.decimal == "," ? ',' : '.');
    m_negativeAsLimit = arguments.negativeAsLimit;
    m_layout = RockLayout::read(qtList(arguments.header),
                                arguments.volatiles ? qtList(*arguments.volatiles) : defaultVolatiles(), defaultUnit);
}

py::object MineralJob::failure() const
{
    if (const std::optional<QString> failure = MineralFormula::failure(m_layout))
        return py::make_tuple(std::string(FindingCode::NoOxides), failure->toStdString());
    return py::none();
}

std::vector<long> MineralJob::sourceColumns() const { return layoutColumns(m_layout); }

std::vector<std::string> MineralJob::columns() const
{
    return stdList(mineralColumnNames(MineralFormula(m_layout, m_settings)));
}

py::tuple MineralJob::compute(const py::list &columns)
{
    const MineralFormula formula(m_layout, m_settings);
    const size_t width = size_t(mineralColumnNames(formula).size());
    const AmountReader reader(m_locale, m_negativeAsLimit);
    RockAnalysis analysis;
    std::vector<std::pair<size_t, QList<Finding>>> findings;
    const py::array_t<double> values =
        eachRow(columns, width, findings, [&](size_t, const TableCell *row, std::vector<double> &rowValues) {
            return mineralFormulaRow(formula, row, reader, analysis, rowValues).findings;
        });
    return py::make_tuple(values, rowFindings(findings));
}

} // namespace QelCnv::Python
