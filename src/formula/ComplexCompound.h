#pragma once

#include <QString>

namespace QelCnv {

class CompoundSolver;

/*!
 * Splits a complex formula, whose bracket groups list alternatives separated
 * by commas, into its simple compounds. A comma belongs to the innermost group
 * around it; the compounds are numbered from 1 with the first listed group
 * varying slowest, and each group keeps its brackets and multiplier around one
 * alternative: "(Mg,Fe)2SiO4" stands for "(Mg)2SiO4" (1) and "(Fe)2SiO4" (2).
 * A formula without commas is its own one compound. Failures end the call
 * silently; see SolveComplex of the control for which outputs are written.
 */
void solveComplex(CompoundSolver &solver, const QString &ComplexCompound, qint16 &NumberOfCompounds,
                  qint16 &GetCompoundNo, QString &SimpleCompound);

} // namespace QelCnv
