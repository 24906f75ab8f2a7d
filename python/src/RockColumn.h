#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "Findings.h"

#include <QelCnv/CellAmount.h>
#include <QelCnv/ColumnLabel.h>
#include <QelCnv/Finding.h>
#include <QelCnv/RockAnalysis.h>

#include <QStringList>

#include <string>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace QelCnv::Python {

inline QStringList qtList(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

inline std::vector<std::string> stdList(const QStringList &texts)
{
    std::vector<std::string> list;
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

// The frame's columns a layout reads, in the order its rows' cells are handed over.
inline std::vector<long> layoutColumns(const RockLayout &layout)
{
    std::vector<long> columns;
    for (const qsizetype column : layout.columns())
        columns.push_back(long(column));
    return columns;
}

// The unit a default_unit argument names (none: none given); ValueError when it names none.
inline std::optional<QString> defaultUnitArgument(const std::optional<std::string> &argument)
{
    if (!argument)
        return std::nullopt;
    const QString unit = QString::fromStdString(*argument);
    if (!HeaderReader::unitNamed(unit))
        throw pybind11::value_error("default_unit \"" + *argument + "\" is no unit");
    return unit;
}

// One column's cells as the recalculations read them; texts keep their bytes here.
struct RockColumn {
    pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast> numbers;
    std::vector<std::string> texts;
    bool numeric = false;

    explicit RockColumn(const pybind11::handle &column)
    {
        numeric = pybind11::isinstance<pybind11::array>(column);
        if (numeric)
            numbers = pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>::ensure(column);
        else
            texts = column.cast<std::vector<std::string>>();
    }
    TableCell at(size_t row) const
    {
        return numeric ? TableCell::ofNumber(numbers.data()[row]) : TableCell::ofText(texts[row]);
    }
    size_t size() const { return numeric ? size_t(numbers.size()) : texts.size(); }
};

// Runs `perRow` over each row of the columns' cells without the GIL: it fills the row's values and
// answers its findings; the values land in a rows × width array.
template <class PerRow>
pybind11::array_t<double> eachRow(const pybind11::list &columns, size_t width,
                                  std::vector<std::pair<size_t, QList<Finding>>> &findings, PerRow perRow)
{
    std::vector<RockColumn> cells;
    for (const pybind11::handle column : columns)
        cells.emplace_back(column);
    const size_t rows = cells.empty() ? 0 : cells.front().size();
    pybind11::array_t<double> values({pybind11::ssize_t(rows), pybind11::ssize_t(width)});
    double *data = values.mutable_data();
    pybind11::gil_scoped_release release;
    std::vector<TableCell> row(cells.size());
    std::vector<double> rowValues;
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < cells.size(); ++c)
            row[c] = cells[c].at(r);
        QList<Finding> found = perRow(r, row.data(), rowValues);
        std::copy(rowValues.begin(), rowValues.end(), data + r * width);
        if (!found.isEmpty())
            findings.emplace_back(r, std::move(found));
    }
    return values;
}

inline pybind11::list rowFindings(const std::vector<std::pair<size_t, QList<Finding>>> &findings)
{
    pybind11::list out;
    for (const auto &[r, list] : findings)
        out.append(pybind11::make_tuple(r, findingTuples(list)));
    return out;
}

} // namespace QelCnv::Python
