#pragma once

#include <QtGlobal>

#include <limits>

// The numbers the converter's interface gives a meaning of their own.
namespace QelCnv {

// The control's modes, the panel each shows; any other value shows the grid analysis.
enum class Mode : qint16 {
    Converter = 1,    // a value in one formula and unit into another
    TextAnalysis = 2, // a formula's text report
    GridAnalysis = 3, // a formula's results table
};

// The longest formula or text the analysis reads: its positions are 16-bit.
inline constexpr qsizetype MaxTextLength = std::numeric_limits<qint16>::max();

// Digits -999 ask Convert and Convert2 to choose the decimals from the input value.
inline constexpr qint16 AutomaticDigits = -999;

// The names of the atomic weight tables (AtomicWeightTable): the element
// table's own weights, the default, and the standard atomic weights of 2021.
inline constexpr char BuiltInAtomicWeights[] = "built-in";
inline constexpr char StandardAtomicWeights2021[] = "2021";

// A converted amount is a single: it holds 7 significant digits, and decimals
// asked beyond them do not show ("142974.5" with 4 decimals asked).
inline constexpr int SingleSignificantDigits = 7;

// Round answers -999 (a 16-bit integer) for a value it cannot round.
inline constexpr qint16 RoundingFailed = -999;

} // namespace QelCnv
