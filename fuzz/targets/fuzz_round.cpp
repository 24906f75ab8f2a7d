// Round. Input lines: settings, desim, kind of value, value (text or bytes).
#include "FuzzRun.h"
#include "Invariants.h"

#include "common/NumberText.h"
#include <QelCnv/Engine.h>

#include <QelCnv/Error.h>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

template <typename T>
T fromBytes(const QByteArray &bytes)
{
    T value{};
    std::memcpy(&value, bytes.constData(), std::min<size_t>(sizeof(T), size_t(bytes.size())));
    return value;
}

// Every kind of value a host may pass: empty, any text, number texts, numbers of any bit pattern.
QVariant valueOf(qint64 kind, FuzzInput &input)
{
    switch (quint64(kind) % 8) {
    case 0: return QVariant();
    case 1: return input.rest();
    case 2: return QelCnv::NumberText::fromDouble(fromBytes<double>(input.restBytes()));
    case 3: return fromBytes<double>(input.restBytes());
    case 4: return QVariant::fromValue(fromBytes<float>(input.restBytes()));
    case 5: return QVariant::fromValue(input.int16());
    case 6: return QVariant::fromValue(fromBytes<qint64>(input.restBytes()));
    default: return input.integer() != 0;
    }
}

// The value as Round reads it: a single, or nothing when it is none.
std::optional<float> singleOf(const QVariant &value)
{
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        try {
            const std::optional<double> parsed = QelCnv::NumberText::parse(value.toString());
            if (!parsed)
                return std::nullopt;
            number = *parsed;
        } catch (const QelCnv::Error &) {
            return std::nullopt; // beyond the double range
        }
    } else if (value.typeId() == QMetaType::Bool) {
        number = value.toBool() ? -1 : 0;
    } else {
        number = value.toDouble();
    }
    if (!(std::fabs(number) < 3.4028235677973366e38))
        return std::nullopt;
    return float(number);
}

// Scaled value and result stay well inside the single range: rounding must succeed.
bool surelyRoundable(float x, qint16 desim)
{
    const double scale = std::pow(10.0, double(desim));
    return scale > 0 && std::isfinite(scale) && std::fabs(scale * x) < 1e38 && std::fabs(x) < 3e38f;
}

void requireRounded(float x, qint16 desim, float rounded)
{
    const double halfUnit = 0.5 * std::pow(10.0, -double(desim));
    const double slack = 4 * FLT_EPSILON * (std::fabs(x) + std::fabs(rounded)) + 4 * FLT_TRUE_MIN;
    require(std::fabs(double(rounded) - double(x)) <= halfUnit + slack, "rounding moves by half a unit at most",
            QStringLiteral("%1 %2 -> %3").arg(double(x), 0, 'g', 9).arg(desim).arg(double(rounded), 0, 'g', 9));
}

// Rounding a rounded value changes nothing while its scaled form has digits to
// spare in single precision; beyond 2^22 the scaled value itself is off by a unit.
void requireIdempotent(QelCnv::Engine &engine, qint16 desim, float rounded)
{
    const double scaled = std::pow(10.0, double(desim)) * rounded;
    if (!(std::fabs(scaled) < 4194304.0) || std::abs(desim) > 38)
        return;
    const QVariant again = engine.Round(QVariant::fromValue(rounded), desim);
    require(again.typeId() == QMetaType::Float && again.value<float>() == rounded, "rounding twice rounds once",
            QStringLiteral("%1 %2").arg(double(rounded), 0, 'g', 9).arg(desim));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FuzzRun run(input);
    const qint16 desim = input.int16();
    const QVariant luku = valueOf(input.integer(), input);

    const QVariant result = run.engine().Round(luku, desim);
    run.requireStateKept();

    const bool failed = result.typeId() == QMetaType::Short;
    require(failed ? result.value<qint16>() == -999 : result.typeId() == QMetaType::Float,
            "a single, or the integer -999");
    const std::optional<float> x = luku.isValid() ? singleOf(luku) : std::optional<float>(0.0f);
    if (failed) {
        require(!x || !surelyRoundable(*x, desim), "rounding fails only beyond the single range");
    } else {
        const float rounded = result.value<float>();
        require(x.has_value() && std::isfinite(rounded), "a rounded value is finite and comes from a number");
        requireRounded(*x, desim, rounded);
        requireIdempotent(run.engine(), desim, rounded);
    }
    run.finish();
    return 0;
}
