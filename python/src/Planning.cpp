#include "Planning.h"

#include "Findings.h"
#include "Tables.h"

#include <QelCnv/CellAmount.h>
#include <QelCnv/ColumnLabel.h>
#include <QelCnv/Engine.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <variant>

namespace py = pybind11;

namespace QelCnv::Python {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QString qt(const std::string &text) { return QString::fromStdString(text); }

std::optional<QString> qtOptional(const std::optional<std::string> &text)
{
    return text ? std::optional<QString>(qt(*text)) : std::nullopt;
}

// One column's cells as the converter reads them; texts keep their bytes here.
struct CellColumn {
    py::array_t<double, py::array::c_style | py::array::forcecast> numbers;
    std::vector<std::string> texts;
    bool numeric = false;

    TableCell at(size_t row) const
    {
        return numeric ? TableCell::ofNumber(numbers.data()[row]) : TableCell::ofText(texts[row]);
    }
    size_t size() const { return numeric ? size_t(numbers.size()) : texts.size(); }
};

CellColumn cellColumn(const py::handle &column)
{
    CellColumn cells;
    if (py::isinstance<py::array>(column)) {
        cells.numeric = true;
        cells.numbers = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(column);
    } else {
        cells.texts = column.cast<std::vector<std::string>>();
    }
    return cells;
}

// What a target's cells became: arrays made with the GIL, filled without it.
struct TargetCells {
    py::array_t<double> values;
    py::array_t<qint8> outcomes;
    py::array_t<bool> marked;
    double *valueData = nullptr;
    qint8 *outcomeData = nullptr;
    bool *markedData = nullptr;
    std::vector<std::string> texts;
    struct Failure {
        size_t row;
        qsizetype column;
        Finding finding;
        std::optional<QString> otherSeparator;
    };
    std::vector<Failure> failures;

    TargetCells(size_t rows, bool withTexts)
        : values(py::ssize_t(rows)), outcomes(py::ssize_t(rows)), marked(py::ssize_t(rows)),
          valueData(values.mutable_data()), outcomeData(outcomes.mutable_data()), markedData(marked.mutable_data())
    {
        if (withTexts)
            texts.resize(rows);
    }
};

// Why a target's cell of a row failed, and whether its text is a number with the other separator.
TargetCells::Failure failureOf(CellConverter &converter, const std::vector<long> &sourceColumns, qsizetype target,
                               const std::vector<TableCell> &row, size_t rowIndex, const ConvertedCell &cell)
{
    const Finding finding = *converter.failure(target, row.data());
    const size_t slot =
        size_t(std::find(sourceColumns.begin(), sourceColumns.end(), long(cell.column)) - sourceColumns.begin());
    const TableCell failed = row[slot];
    return {rowIndex, cell.column, finding,
            failed.isNumber ? std::nullopt : converter.reader().otherSeparator(failed.text)};
}

py::object resultOf(const TargetCells &cells, bool texts)
{
    py::object textList = py::none();
    if (texts) {
        py::list list;
        for (size_t i = 0; i < cells.texts.size(); ++i)
            list.append(cells.outcomeData[i] >= 2 ? py::object(py::none()) : py::object(py::str(cells.texts[i])));
        textList = list;
    }
    py::list failures;
    for (const TargetCells::Failure &failure : cells.failures) {
        failures.append(py::make_tuple(failure.row, failure.column, findingTuples({failure.finding})[0],
                                       failure.otherSeparator
                                           ? py::object(py::str(failure.otherSeparator->toStdString()))
                                           : py::object(py::none())));
    }
    return py::make_tuple(cells.values, cells.outcomes, cells.marked, textList, failures);
}

// A numeric value: a converted number, or a limit the choice made a number; NaN for a marked cell.
double numericValue(const ConvertedCell &cell)
{
    if (cell.outcome == ConvertedCell::Outcome::Converted)
        return cell.value;
    if (cell.outcome == ConvertedCell::Outcome::Qualified && !cell.marked)
        return cell.value;
    return kNaN;
}

} // namespace

BelowLimit belowLimitNamed(const std::string &name)
{
    if (name == "half")
        return BelowLimit::Half;
    if (name == "zero")
        return BelowLimit::Zero;
    if (name == "limit")
        return BelowLimit::Limit;
    if (name == "text" || name == "keep")
        return BelowLimit::Keep;
    return BelowLimit::Empty; // "nan"
}

TableJob::TableJob(const TableRequestArguments &arguments)
{
    QStringList header;
    for (const std::string &cell : arguments.header)
        header.append(qt(cell));
    TableRequest request;
    for (const std::string &target : arguments.targets)
        request.targets.append(qt(target));
    request.from = qtOptional(arguments.source);
    request.defaultUnit = qtOptional(arguments.defaultUnit);
    if (request.defaultUnit && !HeaderReader::unitNamed(*request.defaultUnit))
        throw py::value_error("default_unit \"" + *arguments.defaultUnit
                              + "\" is no unit (\"%\", \"ppm\", \"ppb\", "
                                "\"g/l\", \"wt%\", \"mg/kg\" ...)");

    Engine engine;
    chooseTables(engine, arguments.weights);
    m_plan = TablePlan::make(header, request, engine);
    m_settings.weights = qt(arguments.weights);
    m_settings.digits = arguments.digits;
    m_settings.locale = AmountReader::localeForDecimalMark(arguments.decimal == "," ? ',' : '.');
    m_settings.belowLimit = belowLimitNamed(arguments.belowLimit);
    m_settings.negativeAsLimit = arguments.negativeAsLimit;
    m_texts = arguments.belowLimit == "text";
    if (m_plan.planned()) {
        for (const qsizetype column : m_plan.sourceColumns())
            m_sourceColumns.push_back(long(column));
    }
}

py::object TableJob::failure() const
{
    if (m_plan.planned())
        return py::none();
    return py::make_tuple(m_plan.failureCode.toStdString(), m_plan.failure.toStdString());
}

std::vector<std::string> TableJob::targets() const
{
    std::vector<std::string> texts;
    for (const TargetPlan &target : m_plan.targets)
        texts.push_back(target.text.toStdString());
    return texts;
}

std::vector<std::string> TableJob::sourceLines() const
{
    std::vector<std::string> lines;
    for (const TargetPlan &target : m_plan.targets)
        lines.push_back(target.sourceLine().toStdString());
    return lines;
}

std::vector<std::vector<std::vector<long>>> TableJob::targetSources() const
{
    std::vector<std::vector<std::vector<long>>> targets;
    for (const TargetPlan &target : m_plan.targets) {
        std::vector<std::vector<long>> sources;
        for (const TargetSource &source : target.sources) {
            std::vector<long> columns;
            for (const SourceColumn &column : source.columns)
                columns.push_back(long(column.column));
            sources.push_back(columns);
        }
        targets.push_back(sources);
    }
    return targets;
}

py::list TableJob::convert(const py::list &columns)
{
    std::vector<CellColumn> cells;
    for (const py::handle column : columns)
        cells.push_back(cellColumn(column));
    const size_t rows = cells.empty() ? 0 : cells.front().size();
    std::vector<TargetCells> results;
    for (qsizetype t = 0; t < m_plan.targets.size(); ++t)
        results.emplace_back(rows, m_texts);
    {
        py::gil_scoped_release release;
        CellConverter converter(m_plan, m_settings);
        std::vector<TableCell> row(cells.size());
        std::string text;
        for (size_t r = 0; r < rows; ++r) {
            for (size_t c = 0; c < cells.size(); ++c)
                row[c] = cells[c].at(r);
            for (qsizetype t = 0; t < m_plan.targets.size(); ++t) {
                TargetCells &result = results[size_t(t)];
                text.clear();
                const ConvertedCell cell = converter.convert(t, row.data(), m_texts ? &text : nullptr);
                result.valueData[r] = numericValue(cell);
                result.outcomeData[r] = qint8(cell.outcome);
                result.markedData[r] = cell.marked;
                if (m_texts)
                    result.texts[r] = text;
                if (cell.outcome == ConvertedCell::Outcome::Failed)
                    result.failures.push_back(failureOf(converter, m_sourceColumns, t, row, r, cell));
            }
        }
    }
    py::list answers;
    for (const TargetCells &result : results)
        answers.append(resultOf(result, m_texts));
    return answers;
}

py::list readHeaders(const std::vector<std::string> &headers, const std::optional<std::string> &defaultUnit)
{
    HeaderReader reader(qtOptional(defaultUnit));
    py::list readings;
    for (const std::string &header : headers) {
        const HeaderReading reading = reader.read(qt(header));
        if (reading.label)
            readings.append(py::make_tuple(reading.label->formula.toStdString(), reading.label->unit.toStdString(),
                                           reading.label->total, py::str("")));
        else
            readings.append(py::make_tuple(py::none(), py::none(), py::none(), reading.reason.toStdString()));
    }
    return readings;
}

py::tuple labelFormat(const std::string &text)
{
    const HeaderReading reading = HeaderReader().read(qt(text));
    if (reading.label)
        return py::make_tuple(reading.label->format().toStdString(), py::str(""));
    return py::make_tuple(py::none(), reading.reason.toStdString());
}

} // namespace QelCnv::Python
