#pragma once

#include <pybind11/numpy.h>

#include <optional>
#include <string>
#include <vector>

namespace QelCnv::Python {

// What one conversion call needs: the "/"-formats, the digits and the atomic weights.
struct ConversionRequest {
    std::string sourceFormat;
    std::string targetFormat;
    std::optional<short> digits; // nothing: amount times the factor in double precision
    std::string weights;
};

// Engine::ConversionFactor for two "/"-formats; NaN where they do not convert.
double conversionFactor(const std::string &sourceFormat, const std::string &targetFormat, const std::string &weights);

// Converts numbers, with the GIL released; NaN where a value cannot be converted.
pybind11::array_t<double>
convertNumbers(const pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast> &values,
               const ConversionRequest &request);

// Converts number texts read with "."; NaN where a text cannot be converted.
pybind11::array_t<double> convertTexts(const std::vector<std::string> &texts, const ConversionRequest &request);

} // namespace QelCnv::Python
