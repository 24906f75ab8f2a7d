#include "Rounding.h"

#include "../common/Checked.h"

#include <QelCnv/Constants.h>
#include "../common/NumberText.h"

#include <cmath>

namespace QelCnv::Reference {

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

QVariant roundValue(const QVariant &luku, qint16 desim)
{
    return roundValue(luku, desim, NumberText::Format::regional());
}

QVariant roundValue(const QVariant &luku, qint16 desim, const NumberText::Format &format)
{
    try {
        const float x = toSingle(luku, format);
        const double scale = std::pow(10.0, double(desim));
        const float scaled = Checked::toSingle(scale * double(x) + 0.5);
        return QVariant::fromValue(Checked::toSingle(Checked::divide(std::floor(double(scaled)), scale)));
    } catch (const Error &) {
        return QVariant::fromValue(RoundingFailed);
    }
}

QString roundedText(const QVariant &rounded, const NumberText::Format &format)
{
    if (rounded.typeId() == QMetaType::Float)
        return format.fromSingle(rounded.value<float>());
    return QString::number(rounded.toInt());
}

} // namespace QelCnv::Reference
