#pragma once

#include <QelCnv/CoreExport.h>

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// Numbers as texts in the user's regional format (the default QLocale's
// decimal separator, no group separators), as the control's panels, its
// result grid and its late-bound interface write and read them. Texts are
// written with ASCII digits; they are read with ASCII or the locale's own
// digits and minus sign.
namespace QelCnv::NumberText {

// "%.7G": at most 7 significant digits, exponent form below 1E-04 and from
// 1E+07 on, no trailing zeros; "0" for both zeros. Example: 66.666664f -> "66.66666".
QELCNV_CORE_EXPORT QString fromSingle(float value);

// "%.15G", otherwise as fromSingle. Example: 14.297449... -> "14.2974486350854".
QELCNV_CORE_EXPORT QString fromDouble(double value);

// Reads blanks, an optional sign, digits with at most one regional decimal
// separator and an optional exponent (E, e or the locale's mark, optional
// sign, digits), blanks. Digits are ASCII or the locale's; a sign is "+", "-"
// or the locale's minus; the bidi marks U+200E, U+200F and U+061C are
// skipped wherever they stand. No value for anything else; a magnitude
// beyond the double range throws an overflow. Examples: " -1.5E3 " -> -1500;
// "1,000" under a "." locale -> none; "؜-١٢٫٥" (U+061C, "-", Arabic-Indic digits,
// U+066B) under ar_EG -> -12.5.
QELCNV_CORE_EXPORT std::optional<double> parse(QStringView text);

QELCNV_CORE_EXPORT bool isNumeric(QStringView text);

// As parse(), but a text that is no number is a type mismatch.
QELCNV_CORE_EXPORT double toDouble(QStringView text);

// toDouble() rounded to single precision; beyond the single range is an overflow.
QELCNV_CORE_EXPORT float toSingle(QStringView text);

// The bidi marks U+200E, U+200F and U+061C, which number texts may hold and reading skips.
inline bool isBidiMark(QChar c) { return c.unicode() == 0x200E || c.unicode() == 0x200F || c.unicode() == 0x061C; }

// The regional decimal separator of the default locale.
QELCNV_CORE_EXPORT QString decimalSeparator();

} // namespace QelCnv::NumberText
