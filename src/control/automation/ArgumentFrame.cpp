#include "ArgumentFrame.h"

#include "ArgumentCoercion.h"

#include <QelCnv/Error.h>

namespace QelCnv::Automation {

namespace {

template <typename T>
QList<T> listOf(const QVariant &coerced)
{
    QList<T> list;
    for (const QVariant &element : coerced.toList())
        list.append(element.value<T>());
    return list;
}

template <typename T>
QVariant variantOf(const QList<T> &list)
{
    QVariantList result;
    result.reserve(list.size());
    for (const T &element : list)
        result.append(QVariant::fromValue(element));
    return result;
}

} // namespace

ArgumentFrame::ArgumentFrame(const Member &member, const QVariantList &arguments)
    : m_member(member), m_values(member.parameters.size())
{
    if (arguments.size() != member.parameters.size())
        throw Error(Error::Code::WrongArgumentCount);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const ValueType type = member.parameters[i].type;
        take(m_values[i], type, coerce(arguments[i], type));
    }
}

void ArgumentFrame::take(Value &value, ValueType type, const QVariant &coerced)
{
    switch (type) {
    case ValueType::String: value.text = coerced.toString(); break;
    case ValueType::Integer: value.integer = coerced.value<qint16>(); break;
    case ValueType::Single: value.single = coerced.value<float>(); break;
    case ValueType::Boolean: value.boolean = coerced.toBool(); break;
    case ValueType::StringArray: value.texts = value.textsTaken = listOf<QString>(coerced); break;
    case ValueType::IntegerArray: value.integers = value.integersTaken = listOf<qint16>(coerced); break;
    case ValueType::SingleArray: value.singles = value.singlesTaken = listOf<float>(coerced); break;
    case ValueType::Variant:
    case ValueType::None: value.variant = coerced; break;
    }
}

QVariant ArgumentFrame::give(const Value &value, ValueType type)
{
    switch (type) {
    case ValueType::String: return value.text;
    case ValueType::Integer: return QVariant::fromValue(value.integer);
    case ValueType::Single: return QVariant::fromValue(value.single);
    case ValueType::Boolean: return value.boolean;
    case ValueType::StringArray: return variantOf(value.texts);
    case ValueType::IntegerArray: return variantOf(value.integers);
    case ValueType::SingleArray: return variantOf(value.singles);
    case ValueType::Variant:
    case ValueType::None: return value.variant;
    }
    return {};
}

bool ArgumentFrame::leftAlone(const Value &value, ValueType type)
{
    switch (type) {
    case ValueType::StringArray: return value.texts == value.textsTaken;
    case ValueType::IntegerArray: return value.integers == value.integersTaken;
    case ValueType::SingleArray: return value.singles == value.singlesTaken;
    default: return false;
    }
}

void ArgumentFrame::writeBack(QVariantList &arguments) const
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const Parameter &parameter = m_member.parameters[i];
        if (parameter.byReference && !leftAlone(m_values[i], parameter.type))
            arguments[i] = give(m_values[i], parameter.type);
    }
}

QVariant resultVariant(ValueType type, const QVariant &value)
{
    return type == ValueType::None ? QVariant() : coerce(value, type);
}

} // namespace QelCnv::Automation
