#pragma once

#include <QelCnv/Engine.h>

#include "../conversion/FormulaConversion.h"

namespace QelCnv {

// One SolveCompound call of a panel, its outputs kept in `analysis`.
inline void solveCompound(Engine &engine, const QString &formula, qint16 basis, ParsedFormula &analysis)
{
    engine.SolveCompound(formula, analysis.elements, analysis.elementSlots, analysis.atoms, analysis.atomicPercent,
                         analysis.weightPercent, basis, analysis.molarMass, analysis.error);
}

} // namespace QelCnv
