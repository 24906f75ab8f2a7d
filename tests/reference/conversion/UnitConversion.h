#pragma once

#include "../conversion/UnitTable.h"

#include "FormatSplitting.h"

#include <QString>

#include <optional>

namespace QelCnv::Reference {

class CompoundSolver;
struct FormulaPair;

/*!
 * Converts a concentration of one formula in one unit into the concentration
 * of another formula in another unit. Each format holds a formula and a unit,
 * split at `separator` or, when it is "?", by the unit suffix. The common
 * element is the lowest slot both formulas list, oxygen only when the output
 * lists nothing else. OutputValue is "0" when no conversion is possible;
 * Digits as for Convert. Never throws; answers whether the conversion was made.
 * Example: "Fe/%", "10", "Fe2O3/ppm", digits 0 -> "142974".
 */
bool convertWithUnits(CompoundSolver &solver, FormulaPair &work, const UnitTable &units, const QString &separator,
                      const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                      QString &OutputValue, qint16 &Digits);

// The factor convertWithUnits() multiplies the amount by (formula factor
// times the ratio of the units, in single precision); nothing when no
// conversion can be made. Throws what the analysis of the formulas throws.
std::optional<float> combinedFactor(CompoundSolver &solver, FormulaPair &work, const UnitTable &units,
                                    const QString &separator, const QString &InputFormat, const QString &OutputFormat);

// A format split as the conversion splits it: at `separator`, or by the unit
// suffix when the separator is "?" (the output side then falls back to the
// whole text as its formula).
FormulaAndUnit splitFormat(const QString &format, const QString &separator, const UnitTable &units,
                           MissingSuffix missing);

} // namespace QelCnv::Reference
