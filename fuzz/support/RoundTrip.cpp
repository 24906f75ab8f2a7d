#include "RoundTrip.h"

#include "Invariants.h"

#include "common/NumberText.h"
#include <QelCnv/Engine.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Relative error of the single-precision steps: atom ratio, factor, the
// amount read as a single, its scaled form and the rounded result.
constexpr double kSingleSlack = 16 * FLT_EPSILON;
// Amounts below the normal single range lose their digits altogether.
constexpr double kSingleFloor = 16 * FLT_MIN;

// Half a unit of the last digit kept; none when the raw text was kept.
double halfUnit(qint16 digits) { return digits == kAutomaticDigits ? 0.0 : 0.5 * std::pow(10.0, -double(digits)); }

} // namespace

double amountOf(const QString &text)
{
    const std::optional<double> value = QelCnv::NumberText::parse(text);
    return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

void requireRoundTrip(const ConversionStep &there, const ConversionStep &back)
{
    const double given = amountOf(there.input);
    const double middle = amountOf(there.output);
    const double recovered = amountOf(back.output);
    const QString detail = QStringLiteral("%1 (%2) -> %3 (%4) -> %5 (%6)")
                               .arg(there.input)
                               .arg(there.digitsUsed)
                               .arg(there.output)
                               .arg(back.digitsUsed)
                               .arg(back.output)
                               .arg(back.digitsAsked);
    require(std::isfinite(given) && std::isfinite(middle) && std::isfinite(recovered), "amounts are numbers", detail);
    if (middle == 0.0) {
        // The factor is lost with the amount; nothing but zero can come back.
        require(recovered == 0.0, "zero converts to zero", detail);
        return;
    }
    const double errorThere = halfUnit(there.digitsUsed);
    const double errorBack = halfUnit(back.digitsUsed);
    // The back factor, bounded from the second step itself (its input is exact, its output off by errorBack).
    const double backFactor = (std::fabs(recovered) + errorBack) / std::fabs(middle) * (1 + kSingleSlack);
    const double tolerance = errorBack + errorThere * backFactor
        + kSingleSlack * (std::fabs(given) + std::fabs(recovered) + std::fabs(middle) * backFactor)
        + kSingleFloor * (1 + backFactor);
    require(std::fabs(recovered - given) <= tolerance, "there and back recovers the amount", detail);
}

void requireConversion(QelCnv::Engine &engine, Conversion convert, SuccessTest succeeded, const QString &from,
                       const QString &to, const ConversionStep &there)
{
    require(there.digitsUsed == there.digitsAsked || there.digitsAsked == kAutomaticDigits,
            "only automatic digits are written back");
    require(there.output == QLatin1String("-999") || QelCnv::NumberText::isNumeric(there.output),
            "the result is a number", there.output);
    if (!succeeded(there))
        return;
    const ConversionStep back = convert(engine, to, there.output, from, there.digitsAsked);
    if (succeeded(back))
        requireRoundTrip(there, back);
}
