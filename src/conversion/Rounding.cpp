#include "Rounding.h"

#include <QelCnv/Checked.h>

#include "../common/NumberText.h"
#include "../common/PowersOfTen.h"
#include "../common/SignificantDigits.h"

#include <QelCnv/Constants.h>

#include <array>
#include <cmath>

namespace QelCnv {

namespace {

float toSingle(const QVariant &value, const NumberText::Format &format)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: return 0.0f;
    case QMetaType::QString: return format.toSingle(value.toString());
    case QMetaType::Bool: return value.toBool() ? -1.0f : 0.0f;
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return Checked::toSingle(value.toDouble());
    default: Checked::fail(Error::Code::TypeMismatch);
    }
}

} // namespace

namespace {

// 10^0 to 10^-22 as std::pow gives them, worked out once at run time: the base
// is read through a volatile, so that the compiler cannot work them out
// itself while building, with a rounding of its own.
using NegativePowers = std::array<double, kLargestExactPowerOfTen + 1>;
const NegativePowers &negativePowersOfTen()
{
    static const NegativePowers powers = [] {
        NegativePowers result{};
        volatile double ten = 10.0;
        for (int k = 0; k <= kLargestExactPowerOfTen; ++k)
            result[k] = std::pow(ten, double(-k));
        return result;
    }();
    return powers;
}

} // namespace

double powerOfTen(qint16 desim)
{
    if (desim >= 0 && desim <= kLargestExactPowerOfTen)
        return kExactPowersOfTen[desim];
    if (desim < 0 && desim >= -kLargestExactPowerOfTen)
        return negativePowersOfTen()[-desim];
    return std::pow(10.0, double(desim));
}

float roundSingle(float x, qint16 desim)
{
    const double scale = powerOfTen(desim);
    const float scaled = Checked::toSingle(scale * double(x) + 0.5);
    return Checked::toSingle(Checked::divide(std::floor(double(scaled)), scale));
}

QVariant roundValue(const QVariant &luku, qint16 desim)
{
    return roundValue(luku, desim, NumberText::Format::regional());
}

QVariant roundValue(const QVariant &luku, qint16 desim, const NumberText::Format &format)
{
    try {
        return QVariant::fromValue(roundSingle(toSingle(luku, format), desim));
    } catch (const Error &) {
        return QVariant::fromValue(RoundingFailed);
    }
}

float roundedProduct(double product, qint16 desim)
{
    try {
        return roundSingle(SignificantDigits::singleOfFifteenDigits(product), desim);
    } catch (const Error &) {
        return float(RoundingFailed);
    }
}

QString roundedText(const QVariant &rounded, const NumberText::Format &format)
{
    if (rounded.typeId() == QMetaType::Float)
        return format.fromSingle(rounded.value<float>());
    return QString::number(rounded.toInt());
}

} // namespace QelCnv
