#pragma once

#include <QString>

namespace QelCnv {

class CompoundSolver;
class ElementData;

/*!
 * Whether a text is written only with element symbols, digits, brackets and
 * the marks "(", "[", ",", ".", "*", "-", ")", "]" (hydrate dots and "−" read
 * as "*" and "-"), and holds as many opening as closing brackets. Two-letter
 * symbols are tried first. Examples: "K3[Fe(CN)6]" and ")(" true; "Na+",
 * "h2o" and "Unq" false; "" true. Throws an overflow for a readable text of
 * 32767 characters or more.
 */
bool isCompound(const ElementData &elements, const QString &compound);

/*!
 * Whether the element of lowest slot in `element` occurs in `compound`, both
 * read by the compound solver; a formula error on either side gives false.
 * Examples: ("Ca", "CaCO3") true; ("SiO2", "CaO") true, since only oxygen is
 * tested; ("Ca", "Ca(OH") false.
 */
bool isInCompound(CompoundSolver &solver, const QString &element, const QString &compound);

} // namespace QelCnv
