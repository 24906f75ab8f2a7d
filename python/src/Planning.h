#pragma once

#include <pybind11/numpy.h>
#include <pybind11/stl.h>
#include <pybind11/pybind11.h>

#include <QelCnv/CellConversion.h>
#include <QelCnv/TablePlan.h>

#include <optional>
#include <string>
#include <vector>

namespace QelCnv::Python {

// What a frame conversion asks for, as the Python layer passes it on.
struct TableRequestArguments {
    std::vector<std::string> header;
    std::vector<std::string> targets;
    std::optional<std::string> source;
    std::optional<std::string> defaultUnit;
    std::string weights;
    std::optional<short> digits;
    std::string belowLimit; // "nan", "half", "zero", "limit" or "text"
    bool negativeAsLimit = false;
    std::string decimal; // "." or ","
};

/*!
 * The table rules of the engine on a data frame's columns: the plan (each
 * target's sources) made at once, the cells converted on demand. A cell
 * column is a float64 array (a numeric column, NaN empty) or a list of texts.
 */
class TableJob {
public:
    explicit TableJob(const TableRequestArguments &arguments);

    // (code, message) when the frame cannot be converted; None when planned.
    pybind11::object failure() const;
    std::vector<long> sourceColumns() const { return m_sourceColumns; }
    std::vector<std::string> targets() const;
    std::vector<std::string> sourceLines() const;
    // Per target, its sources in order, each the 0-based columns it adds up (one, or FeO and Fe2O3).
    std::vector<std::vector<std::vector<long>>> targetSources() const;

    // Per target: (values float64, outcomes int8, marked bool, texts or None,
    // failures [(row, column, finding tuple, other separator or None)]).
    // Outcomes: 0 converted, 1 qualified, 2 not analysed, 3 failed.
    pybind11::list convert(const pybind11::list &columns);

private:
    TablePlan m_plan;
    CellSettings m_settings;
    bool m_texts = false;
    std::vector<long> m_sourceColumns;
};

// The choice for cells below a limit a Python argument names: "nan" (empty), "half", "zero",
// "limit", and "text" or "keep" (as written).
BelowLimit belowLimitNamed(const std::string &name);

// Each header cell as (formula, unit, total, reason); formula None for no label.
pybind11::list readHeaders(const std::vector<std::string> &headers, const std::optional<std::string> &defaultUnit);

// The label's "/"-format ("Fe2O3 %" -> "Fe2O3/%") as the table rules read it, and why a text is no label.
pybind11::tuple labelFormat(const std::string &text);

} // namespace QelCnv::Python
