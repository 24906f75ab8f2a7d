#include "OxideChoice.h"

#include "PermanentText.h"

#include "../common/NumberText.h"

#include <cmath>

namespace QelCnv {

namespace {

// Atoms of the element and of oxygen in one formula unit of the standard oxide.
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

OxideChoice standardOxide(const QString &symbol, double oxideState)
{
    if (!(oxideState > 0.0))
        return {};
    return {permanentText(oxideFormula(symbol, oxideState)), oxideAtoms(oxideState).element};
}

} // namespace QelCnv
