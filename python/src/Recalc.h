#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QelCnv/Norm.h>
#include <QelCnv/Recalculation.h>

#include <optional>
#include <string>
#include <vector>

namespace QelCnv::Python {

// What a frame recalculation asks for, as the Python layer passes it on.
struct RecalcArguments {
    std::vector<std::string> header;
    std::string feSplit;
    bool anhydrous = true;
    std::optional<std::vector<std::string>> volatiles; // none: the default list
    std::vector<std::string> carry;
    bool molecular = false;
    bool cations = false;
    bool mgNumber = false;
    std::string weights;
    std::string decimal; // "." or ","
    bool negativeAsLimit = false;
    std::optional<std::string> defaultUnit;
    std::string belowLimit = "keep"; // as belowLimitNamed() reads it
};

/*!
 * The recalculation of a data frame's rock analyses: the layout read from its
 * column names at once, the rows recalculated on demand. A cell column is a
 * float64 array (a numeric column, NaN empty) or a list of texts.
 */
class RecalcJob {
public:
    explicit RecalcJob(const RecalcArguments &arguments);

    // (code, message) when the frame holds no rock analysis; None when it does.
    pybind11::object failure() const;
    std::vector<long> sourceColumns() const;
    // The appended columns' names, as the tool writes them.
    std::vector<std::string> columns() const;
    // The rules used: the split in words and the weight table's name.
    pybind11::tuple rules() const;

    // (iron from: list of str or None, values: float64 array rows × (columns - 1),
    // findings: [(row, [finding tuple, ...])] for the rows with findings).
    pybind11::tuple recalculate(const pybind11::list &columns);
    // The norm of each row (the recalculation volatile-free at 100 %, whatever `anhydrous` says):
    // (values: float64 array rows × normColumnNames(), findings as recalculate() gives them).
    pybind11::tuple norm(const pybind11::list &columns);

private:
    RockLayout m_layout;
    RecalcSettings m_settings;
    QLocale m_locale;
    bool m_negativeAsLimit = false;
};

} // namespace QelCnv::Python
