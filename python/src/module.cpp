// The engine's bindings; the package qelcnv builds its Python interface on them.
#include "Analysis.h"
#include "Conversion.h"
#include "Planning.h"

#include <pybind11/stl.h>

#include <QLocale>

namespace py = pybind11;
using namespace QelCnv::Python;

namespace {

ConversionRequest requestOf(const std::string &source, const std::string &target, std::optional<short> digits)
{
    return {source, target, digits};
}

} // namespace

PYBIND11_MODULE(_core, m)
{
    // Number texts are read and written with "." whatever the process's locale.
    QLocale::setDefault(QLocale::c());

    m.doc() = "The QelCnv engine's bindings; use the package qelcnv.";
    m.def("analyse", &analyse, py::arg("formula"), py::arg("oxides"));
    m.def("check_formula", &checkFormula, py::arg("formula"));
    m.def("check_conversion", &checkConversion, py::arg("source"), py::arg("value"), py::arg("target"));
    m.def("label_format", &labelFormat, py::arg("text"));
    m.def("conversion_factor", &conversionFactor, py::arg("source_format"), py::arg("target_format"));
    m.def("plan_columns", &planColumns, py::arg("columns"), py::arg("targets"), py::arg("source"));
    m.def(
        "convert_numbers",
        [](const py::array_t<double, py::array::c_style | py::array::forcecast> &values, const std::string &source,
           const std::string &target, std::optional<short> digits) {
            return convertNumbers(values, requestOf(source, target, digits));
        },
        py::arg("values"), py::arg("source_format"), py::arg("target_format"), py::arg("digits"));
    m.def(
        "convert_texts",
        [](const std::vector<std::string> &texts, const std::string &source, const std::string &target,
           std::optional<short> digits) { return convertTexts(texts, requestOf(source, target, digits)); },
        py::arg("texts"), py::arg("source_format"), py::arg("target_format"), py::arg("digits"));
}
