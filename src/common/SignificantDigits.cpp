#include "SignificantDigits.h"

#include "NumberText.h"

#include <cfloat>
#include <cmath>

namespace QelCnv::SignificantDigits {

namespace {

// Texts written and read with "." whatever the locale: only their values matter here.
const NumberText::Format &pointFormat()
{
    static const NumberText::Format format{QStringLiteral(".")};
    return format;
}

} // namespace

double sevenDigitValue(float value)
{
    if (value == 0.0f)
        return 0.0;
    const std::optional<Seven> seven = sevenOf(std::fabs(value));
    if (!seven)
        return pointFormat().toDouble(pointFormat().fromSingle(value));
    // Both operands are exact, so the one rounding is the reading's own.
    const int scale = seven->exponent - 6;
    const double magnitude = scale >= 0 ? double(seven->digits) * kExactPowersOfTen[scale]
                                        : double(seven->digits) / kExactPowersOfTen[-scale];
    return value < 0 ? -magnitude : magnitude;
}

float singleOfFifteenDigits(double value)
{
    const double magnitude = std::fabs(value);
    if (value == 0.0)
        return 0.0f;
    if (magnitude >= double(FLT_MIN) && magnitude <= double(FLT_MAX)) {
        // Fifteen digits move the value by less than 5E-15 of itself; unless
        // that crosses the midpoint between two singles, it rounds as the
        // value does.
        const float single = float(value);
        const float neighbour = std::nextafter(single, double(single) <= value ? FLT_MAX : -FLT_MAX);
        const double midpoint = (double(single) + double(neighbour)) / 2;
        if (std::isfinite(neighbour) && std::fabs(value - midpoint) > magnitude * 1e-14)
            return single;
    }
    return pointFormat().toSingle(pointFormat().fromDouble(value));
}

} // namespace QelCnv::SignificantDigits
