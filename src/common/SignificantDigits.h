#pragma once

#include <QtGlobal>

#include <optional>

// What the number texts of the engine keep of a value, computed without
// writing the text: "%.7G" keeps 7 significant digits of a single, "%.15G"
// 15 of a double, and reading such a text back gives the nearest double.
namespace QelCnv::SignificantDigits {

// A positive value rounded to 7 significant digits, halves to even (as
// printf rounds the exact binary value): digits * 10^(exponent - 6), with
// 1,000,000 <= digits <= 9,999,999.
struct Seven {
    quint32 digits;
    int exponent;
};

// The 7 digits of a single from 1E-06 up to below 1E+07, worked out exactly
// in double arithmetic; none outside that range (and for NaN).
std::optional<Seven> sevenOf(float magnitude);

// The value of a single's "%.7G" text read back: 66.666664f -> 66.66666.
double sevenDigitValue(float value);

// A double's "%.15G" text read back and rounded to single precision; an
// overflow beyond the single range as reading the text gives.
float singleOfFifteenDigits(double value);

} // namespace QelCnv::SignificantDigits
