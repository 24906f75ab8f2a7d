#pragma once

#include <QList>
#include <QString>

namespace QelCnv {

// Rewrites hydrate notation into a bracket group with the water's multiplier
// behind it, mark by mark from the left: "CuSO4*5H2O" -> "CuSO4(H2O)5",
// "A*2B*3C" -> "A(B)2(C)3", "MgCl2 * 6 H2O" -> "MgCl2 (H2O)6". Every hydrate mark
// reads as "*"; a mark followed by nothing but a number ("CaO*2") stays as it is.
// When `origins` is given, it receives for each character of the result its
// index in `formula`; a bracket the rewrite adds takes the index of its mark.
QString rewriteHydrates(const QString &formula, QList<qsizetype> *origins = nullptr);
// As above, into `result`, whose storage is reused.
void rewriteHydrates(QStringView formula, QString &result, QList<qsizetype> *origins = nullptr);

} // namespace QelCnv
