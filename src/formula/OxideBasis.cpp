// The oxide basis of the compound solver: every element but oxygen reported
// as its standard oxide, with the oxide's weight percentage.
#include "CompoundSolver.h"

#include "../common/Checked.h"
#include "../common/NumberText.h"
#include "../elements/ElementData.h"

#include <cmath>

namespace QelCnv {

namespace {

// Atoms of the element and of oxygen in one formula unit of the oxide.
struct OxideAtoms {
    double element;
    double oxygen;
};

OxideAtoms oxideAtoms(double oxideState)
{
    if (std::fmod(oxideState, 2.0) == 0.0)
        return {1.0, oxideState / 2.0};
    return {2.0, oxideState};
}

} // namespace

QString oxideFormula(const QString &symbol, double oxideState)
{
    const OxideAtoms atoms = oxideAtoms(oxideState);
    QString formula = symbol;
    if (atoms.element != 1.0)
        formula += NumberText::fromDouble(atoms.element);
    formula += QLatin1Char('O');
    if (atoms.oxygen != 1.0)
        formula += NumberText::fromDouble(atoms.oxygen);
    return formula;
}

std::optional<CompoundSolver::Oxide> CompoundSolver::oxideOf(int slot, float count, float elementPercent)
{
    const double state = m_elements.oxideState(slot);
    if (!(state > 0.0))
        return std::nullopt;
    const QString &symbol = m_elements.ElementSymbols[slot];
    Oxide oxide;
    oxide.formula = oxideFormula(symbol, state);
    oxide.units = Checked::toSingle(double(count) / oxideAtoms(state).element);
    // The oxide's percentage is the element's converted, rounded to 5 decimals and read back.
    QString oxidePercent;
    qint16 digits = 5;
    if (m_converter)
        m_converter->Convert(symbol, NumberText::fromSingle(elementPercent), oxide.formula, oxidePercent, digits);
    oxide.weightPercent = NumberText::toSingle(oxidePercent);
    return oxide;
}

} // namespace QelCnv
