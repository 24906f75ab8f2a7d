// The engine's bindings; the package qelcnv builds its Python interface on them.
#include "Analysis.h"
#include "Conversion.h"
#include "Mineral.h"
#include "Planning.h"
#include "Recalc.h"
#include "RockColumn.h"
#include "Tables.h"

#include <pybind11/stl.h>

#include <QelCnv/FindingCodes.h>
#include <QelCnv/Norm.h>
#include <QelCnv/Version.h>

#include <QLocale>

#include <limits>

namespace py = pybind11;
using namespace QelCnv::Python;

namespace {

ConversionRequest requestOf(const std::string &source, const std::string &target, std::optional<short> digits,
                            const std::string &weights)
{
    return {source, target, digits, weights};
}

} // namespace

PYBIND11_MODULE(_core, m)
{
    // Number texts are read and written with "." whatever the process's locale.
    QLocale::setDefault(QLocale::c());

    m.doc() = "The QelCnv engine's bindings; use the package qelcnv.";
    m.def("analyse", &analyse, py::arg("formula"), py::arg("oxides"), py::arg("weights"), py::arg("oxide_choices"));
    m.def("check_formula", &checkFormula, py::arg("formula"), py::arg("weights"));
    m.def("check_conversion", &checkConversion, py::arg("source"), py::arg("value"), py::arg("target"),
          py::arg("weights"), py::arg("digits"));
    m.def("check_tables", &checkTables, py::arg("weights"), py::arg("oxide_choices"));
    m.def("label_format", &labelFormat, py::arg("text"));
    m.def("read_headers", &readHeaders, py::arg("headers"), py::arg("default_unit"));
    m.def("conversion_factor", &conversionFactor, py::arg("source_format"), py::arg("target_format"),
          py::arg("weights"));
    py::class_<TableJob>(m, "TableJob")
        .def(py::init([](std::vector<std::string> header, std::vector<std::string> targets,
                         std::optional<std::string> source, std::optional<std::string> defaultUnit, std::string weights,
                         std::optional<short> digits, std::string belowLimit, bool negativeAsLimit,
                         std::string decimal) {
                 return TableJob({std::move(header), std::move(targets), std::move(source), std::move(defaultUnit),
                                  std::move(weights), digits, std::move(belowLimit), negativeAsLimit,
                                  std::move(decimal)});
             }),
             py::arg("header"), py::arg("targets"), py::arg("source"), py::arg("default_unit"), py::arg("weights"),
             py::arg("digits"), py::arg("below_limit"), py::arg("negative_as_limit"), py::arg("decimal"))
        .def("failure", &TableJob::failure)
        .def("source_columns", &TableJob::sourceColumns)
        .def("targets", &TableJob::targets)
        .def("source_lines", &TableJob::sourceLines)
        .def("target_sources", &TableJob::targetSources)
        .def("convert", &TableJob::convert, py::arg("columns"));
    py::class_<RecalcJob>(m, "RecalcJob")
        .def(py::init([](std::vector<std::string> header, std::string feSplit, bool anhydrous,
                         std::optional<std::vector<std::string>> volatiles, std::vector<std::string> carry,
                         bool molecular, bool cations, bool mgNumber, std::string weights, std::string decimal,
                         bool negativeAsLimit, std::optional<std::string> defaultUnit, std::string belowLimit) {
                 return RecalcJob({std::move(header), std::move(feSplit), anhydrous, std::move(volatiles),
                                   std::move(carry), molecular, cations, mgNumber, std::move(weights),
                                   std::move(decimal), negativeAsLimit, std::move(defaultUnit), std::move(belowLimit)});
             }),
             py::arg("header"), py::arg("fe_split"), py::arg("anhydrous"), py::arg("volatiles"), py::arg("carry"),
             py::arg("molecular"), py::arg("cations"), py::arg("mg_number"), py::arg("weights"), py::arg("decimal"),
             py::arg("negative_as_limit"), py::arg("default_unit"), py::arg("below_limit"))
        .def("failure", &RecalcJob::failure)
        .def("source_columns", &RecalcJob::sourceColumns)
        .def("columns", &RecalcJob::columns)
        .def("rules", &RecalcJob::rules)
        .def("recalculate", &RecalcJob::recalculate, py::arg("columns"))
        .def("norm", &RecalcJob::norm, py::arg("columns"));
    m.def("norm_columns", [] { return stdList(QelCnv::normColumnNames()); });
    py::class_<MineralJob>(m, "MineralJob")
        .def(py::init([](std::vector<std::string> header, std::string group, double oxygens, double cations,
                         std::string fe3, std::optional<std::vector<std::string>> volatiles, std::string weights,
                         std::string decimal, bool negativeAsLimit, std::optional<std::string> defaultUnit,
                         std::string belowLimit) {
                 return MineralJob({std::move(header), std::move(group), oxygens, cations, std::move(fe3),
                                    std::move(volatiles), std::move(weights), std::move(decimal), negativeAsLimit,
                                    std::move(defaultUnit), std::move(belowLimit)});
             }),
             py::arg("header"), py::arg("group"), py::arg("oxygens"), py::arg("cations"), py::arg("fe3"),
             py::arg("volatiles"), py::arg("weights"), py::arg("decimal"), py::arg("negative_as_limit"),
             py::arg("default_unit"), py::arg("below_limit"))
        .def("failure", &MineralJob::failure)
        .def("source_columns", &MineralJob::sourceColumns)
        .def("columns", &MineralJob::columns)
        .def("compute", &MineralJob::compute, py::arg("columns"));
    m.attr("version") = QelCnv::Version;
    // Every finding code by its name in Python ("not-a-label" as not_a_label), from the one header.
    py::dict codes;
    codes["refused_character"] = QelCnv::FindingCode::RefusedCharacter;
    codes["alternatives"] = QelCnv::FindingCode::Alternatives;
    codes["too_many_alternatives"] = QelCnv::FindingCode::TooManyAlternatives;
    codes["unbalanced_bracket"] = QelCnv::FindingCode::UnbalancedBracket;
    codes["invalid_number"] = QelCnv::FindingCode::InvalidNumber;
    codes["no_elements"] = QelCnv::FindingCode::NoElements;
    codes["too_long"] = QelCnv::FindingCode::TooLong;
    codes["count_overflow"] = QelCnv::FindingCode::CountOverflow;
    codes["unknown_symbol"] = QelCnv::FindingCode::UnknownSymbol;
    codes["ignored_text"] = QelCnv::FindingCode::IgnoredText;
    codes["leading_number"] = QelCnv::FindingCode::LeadingNumber;
    codes["decimal_point_hydrate"] = QelCnv::FindingCode::DecimalPointHydrate;
    codes["zero_count"] = QelCnv::FindingCode::ZeroCount;
    codes["not_solved"] = QelCnv::FindingCode::NotSolved;
    codes["empty_formula"] = QelCnv::FindingCode::EmptyFormula;
    codes["no_common_element"] = QelCnv::FindingCode::NoCommonElement;
    codes["oxygen_direction"] = QelCnv::FindingCode::OxygenDirection;
    codes["zero_molar_mass"] = QelCnv::FindingCode::ZeroMolarMass;
    codes["unknown_unit"] = QelCnv::FindingCode::UnknownUnit;
    codes["negative_amount"] = QelCnv::FindingCode::NegativeAmount;
    codes["above_hundred_percent"] = QelCnv::FindingCode::AboveHundredPercent;
    codes["not_converted"] = QelCnv::FindingCode::NotConverted;
    codes["not_a_number"] = QelCnv::FindingCode::NotANumber;
    codes["out_of_range"] = QelCnv::FindingCode::OutOfRange;
    codes["mixed_limits"] = QelCnv::FindingCode::MixedLimits;
    codes["not_a_label"] = QelCnv::FindingCode::NotALabel;
    codes["no_source"] = QelCnv::FindingCode::NoSource;
    codes["no_oxides"] = QelCnv::FindingCode::NoOxides;
    codes["needs_amount"] = QelCnv::FindingCode::NeedsAmount;
    codes["no_iron"] = QelCnv::FindingCode::NoIron;
    codes["no_silica"] = QelCnv::FindingCode::NoSilica;
    codes["no_iron_pair"] = QelCnv::FindingCode::NoIronPair;
    codes["no_magnesium"] = QelCnv::FindingCode::NoMagnesium;
    codes["no_oxygen"] = QelCnv::FindingCode::NoOxygen;
    codes["ferric_clipped"] = QelCnv::FindingCode::FerricClipped;
    codes["cation_sum"] = QelCnv::FindingCode::CationSum;
    codes["no_end_members"] = QelCnv::FindingCode::NoEndMembers;
    codes["carbonatite"] = QelCnv::FindingCode::Carbonatite;
    codes["silica_deficit"] = QelCnv::FindingCode::SilicaDeficit;
    codes["norm_leftover"] = QelCnv::FindingCode::NormLeftover;
    codes["norm_missing_oxide"] = QelCnv::FindingCode::NormMissingOxide;
    m.attr("finding_codes") = codes;
    // The range of the interface's 16-bit integers (digits, counts, positions).
    m.attr("int16_range") = py::make_tuple(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    m.def(
        "convert_numbers",
        [](const py::array_t<double, py::array::c_style | py::array::forcecast> &values, const std::string &source,
           const std::string &target, std::optional<short> digits,
           const std::string &weights) { return convertNumbers(values, requestOf(source, target, digits, weights)); },
        py::arg("values"), py::arg("source_format"), py::arg("target_format"), py::arg("digits"), py::arg("weights"));
    m.def(
        "convert_texts",
        [](const std::vector<std::string> &texts, const std::string &source, const std::string &target,
           std::optional<short> digits,
           const std::string &weights) { return convertTexts(texts, requestOf(source, target, digits, weights)); },
        py::arg("texts"), py::arg("source_format"), py::arg("target_format"), py::arg("digits"), py::arg("weights"));
}
