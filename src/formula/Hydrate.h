#pragma once

#include <QString>

namespace QelCnv {

// Rewrites hydrate notation into a bracket group with the water's multiplier
// behind it, mark by mark from the left: "CuSO4*5H2O" -> "CuSO4(H2O)5",
// "A*2B*3C" -> "A(B)2(C)3", "MgCl2 * 6 H2O" -> "MgCl2 (H2O)6". Every hydrate mark
// reads as "*"; a mark followed by nothing but a number ("CaO*2") stays as it is.
QString rewriteHydrates(const QString &formula);

} // namespace QelCnv
