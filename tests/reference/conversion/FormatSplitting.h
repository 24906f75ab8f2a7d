#pragma once

#include "../conversion/UnitTable.h"

#include <QString>

namespace QelCnv::Reference {

// A concentration format split into its formula and its unit text; the unit
// refers into the format text (or a literal), so it lives as long as that.
struct FormulaAndUnit {
    QString formula;
    QStringView unit;
};

/*!
 * Separator mode: the formula stands before the first separator and the unit
 * behind the second one, or behind the first when there is no second; a
 * second separator is looked for behind the whole first one, and nothing is
 * trimmed. When the whole text behind the first separator is a unit of the
 * table, that is the unit.
 * Examples with "/": "Fe2O3/ppm" -> "Fe2O3", "ppm"; "Fe2O3/x/ppm" -> "Fe2O3",
 * "ppm"; "Fe/g/l" -> "Fe", "g/l"; "Fe2O3" -> "", "". With "//": "Fe//g/l" ->
 * "Fe", "g/l"; with " / ": "Fe2O3 / ppm" -> "Fe2O3", "ppm".
 */
FormulaAndUnit splitAtSeparator(const QString &format, const QString &separator, const UnitTable &units);

enum class MissingSuffix {
    EmptyFormula, // the input side: no unit, no formula
    WholeText,    // the output side: the whole trimmed text is the formula, in percent
};

/*!
 * Suffix mode: the unit is a trailing "%", "ppm" or "ppb"; the formula is the
 * leading run of letters and digits of the trimmed rest, ending before "TOT"
 * (any case), or the whole rest when that run is empty.
 * Examples: "Fe2O3 %" -> "Fe2O3", "%"; "FeTOT ppm" -> "Fe"; "(NH4)2SO4 %" -> "(NH4)2SO4".
 */
FormulaAndUnit splitBySuffix(const QString &format, MissingSuffix missing);

} // namespace QelCnv::Reference
