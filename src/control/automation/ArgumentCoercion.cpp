#include "ArgumentCoercion.h"

#include <QelCnv/Checked.h>
#include <QelCnv/NumberText.h>

#include <QStringList>

#include <cmath>
#include <limits>

namespace QelCnv::Automation {

namespace {

[[noreturn]] void mismatch() { throw Error(Error::Code::TypeMismatch); }

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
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
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double: return true;
    default: return false;
    }
}

// The value as a double: numbers, Booleans (-1/0), empty (0) and regional number texts.
double toNumber(const QVariant &value)
{
    if (!value.isValid())
        return 0.0;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        try {
            if (const std::optional<double> number = NumberText::parse(value.toString()))
                return *number;
        } catch (const Error &) {
        }
    }
    mismatch();
}

QString toText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float: return NumberText::fromSingle(value.toFloat());
    case QMetaType::Double: return NumberText::fromDouble(value.toDouble());
    // A 1-byte integer is a number like any other, not the character of its code.
    case QMetaType::Char:
    case QMetaType::SChar: return QString::number(value.toInt());
    case QMetaType::UChar: return QString::number(value.toUInt());
    default:
        if (isNumber(value))
            return value.toString();
        mismatch();
    }
}

qint16 toInteger(const QVariant &value)
{
    const double rounded = std::nearbyint(toNumber(value)); // halves to the even neighbour
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        mismatch();
    return qint16(rounded);
}

float toSingle(const QVariant &value)
{
    try {
        return Checked::toSingle(toNumber(value));
    } catch (const Error &) {
        mismatch();
    }
}

bool toBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return toNumber(value) != 0.0;
}

QVariantList toArray(const QVariant &value, ValueType elementType)
{
    if (!value.isValid())
        return {};
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        mismatch();
    QVariantList result;
    for (const QVariant &element : value.toList())
        result.append(coerce(element, elementType));
    return result;
}

} // namespace

QVariant coerce(const QVariant &argument, ValueType type)
{
    switch (type) {
    case ValueType::None:
    case ValueType::Variant: return argument;
    case ValueType::String: return toText(argument);
    case ValueType::Integer: return QVariant::fromValue(toInteger(argument));
    case ValueType::Single: return QVariant::fromValue(toSingle(argument));
    case ValueType::Boolean: return toBoolean(argument);
    case ValueType::StringArray: return toArray(argument, ValueType::String);
    case ValueType::IntegerArray: return toArray(argument, ValueType::Integer);
    case ValueType::SingleArray: return toArray(argument, ValueType::Single);
    }
    mismatch();
}

} // namespace QelCnv::Automation
