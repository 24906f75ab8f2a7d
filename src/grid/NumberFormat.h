#pragma once

#include <QString>
#include <QStringView>

namespace QelCnv {

// How a grid cell shows a number.
enum class NumberFormat {
    General,          // the engine's single-precision text: 18.0152f -> "18.0152"
    UpToFourDecimals, // "#.####": 11.18944f -> "11.1894", 20 -> "20", 0.5 -> "0.5"
};

// The format named by a format text: "#.####", or "" / "General" for the
// default. Any other text is a type mismatch.
NumberFormat numberFormatFromText(QStringView text);

// At most `maxDecimals` decimals, rounded half away from zero on the
// number's shortest decimal form (a value that is exactly a single is read
// as that single's digits), without trailing zeros or a lone separator;
// never "-0". Example: (0.00005, 4, ".") -> "0.0001"; (2.5, 0, ",") -> "3".
QString withAtMostDecimals(double value, int maxDecimals, const QString &decimalSeparator);

} // namespace QelCnv
