#pragma once

#include <QString>

namespace QelCnv {
class Engine;
}

constexpr qint16 kAutomaticDigits = -999;

// One conversion as a caller saw it: the amount given, the digits asked for,
// and the amount and digits handed back.
struct ConversionStep {
    QString input;
    qint16 digitsAsked = 0;
    QString output;
    qint16 digitsUsed = 0;
};

/*!
 * Requires that converting there and back recovers the amount given, within
 * what the kept digits allow: half a unit of the last kept digit of each step,
 * the first step's carried through the factor of the second, plus the
 * single-precision rounding of factors and amounts. With automatic digits
 * each step counts with the digits it chose (negative ones round to tens and
 * more, and a step that could not choose kept the unrounded text). Both steps
 * must have produced a number; the caller decides what counts as a failed step.
 */
void requireRoundTrip(const ConversionStep &there, const ConversionStep &back);

// The amount as a number in the current locale; NaN when it is none.
double amountOf(const QString &text);

// A conversion member as the targets call it, and what counts as its success.
using Conversion = ConversionStep (*)(QelCnv::Engine &engine, const QString &from, const QString &amount,
                                      const QString &to, qint16 digits);
using SuccessTest = bool (*)(const ConversionStep &step);

/*!
 * Requires of a conversion that wrote its result: digits written back only
 * when automatic digits were asked for, a number (or "-999") as the result,
 * and, when it succeeded, an amount recovered by converting back.
 */
void requireConversion(QelCnv::Engine &engine, Conversion convert, SuccessTest succeeded, const QString &from,
                       const QString &to, const ConversionStep &there);
