#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QelCnv/MineralFormula.h>

#include <QLocale>

#include <optional>
#include <string>
#include <vector>

namespace QelCnv::Python {

// What a frame's mineral formulae ask for, as the Python layer passes it on.
struct MineralArguments {
    std::vector<std::string> header;
    std::string group;  // empty: none
    double oxygens = 0; // 0: not given
    double cations = 0;
    std::string fe3;
    std::optional<std::vector<std::string>> volatiles; // none: the default list
    std::string weights;
    std::string decimal; // "." or ","
    bool negativeAsLimit = false;
    std::optional<std::string> defaultUnit;
    std::string belowLimit = "keep"; // as belowLimitNamed() reads it
};

/*!
 * The mineral formulae of a data frame's analyses: the layout read from its
 * column names at once, the rows computed on demand (columns as RecalcJob's).
 */
class MineralJob {
public:
    explicit MineralJob(const MineralArguments &arguments);

    // (code, message) when the frame holds no mineral analysis; None when it does.
    pybind11::object failure() const;
    std::vector<long> sourceColumns() const;
    std::vector<std::string> columns() const;

    // (values: float64 array rows × columns, findings: [(row, [finding tuple, ...])]).
    pybind11::tuple compute(const pybind11::list &columns);

private:
    RockLayout m_layout;
    MineralSettings m_settings;
    QLocale m_locale;
    bool m_negativeAsLimit = false;
};

} // namespace QelCnv::Python
