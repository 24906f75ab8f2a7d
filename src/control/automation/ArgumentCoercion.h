#pragma once

#include "MemberTable.h"

#include <QVariant>

namespace QelCnv::Automation {

/*!
 * Converts an argument to the type a parameter declares, as an automation
 * host converts between its value kinds: numbers and regional number texts
 * into each other, Boolean as -1/0 ("True"/"False" as text), an empty value
 * as 0, "" or false, arrays as QVariantList (an empty value is an array not
 * yet created). The result holds QString, qint16, float, bool, QVariantList
 * or, for Variant, the argument itself. A conversion that fails is a type
 * mismatch. 1-byte integers are numbers. Examples: "2,5" under a decimal
 * comma to Single -> 2.5f; 40000 to Integer -> type mismatch; true to
 * Integer -> -1; char(49) to String -> "49".
 */
QVariant coerce(const QVariant &argument, ValueType type);

} // namespace QelCnv::Automation
