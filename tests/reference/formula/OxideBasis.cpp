// The oxide basis of the compound solver: every element but oxygen reported
// as its chosen oxide, with the oxide's weight percentage.
#include "CompoundSolver.h"

#include "../common/Checked.h"
#include "../common/NumberText.h"
#include "../elements/ElementData.h"

namespace QelCnv::Reference {

std::optional<CompoundSolver::Oxide> CompoundSolver::oxideOf(int slot, float count, float elementPercent)
{
    const OxideChoice &choice = m_elements.oxide(slot);
    if (!choice.exists())
        return std::nullopt;
    const QString &symbol = m_elements.ElementSymbols[slot];
    Oxide oxide;
    oxide.formula = choice.formula;
    oxide.units = Checked::toSingle(double(count) / choice.elementAtoms);
    // The oxide's percentage is the element's converted, rounded to 5 decimals and read back.
    QString oxidePercent;
    qint16 digits = 5;
    if (m_converter)
        m_converter->Convert(symbol, NumberText::fromSingle(elementPercent), oxide.formula, oxidePercent, digits);
    oxide.weightPercent = NumberText::toSingle(oxidePercent);
    return oxide;
}

} // namespace QelCnv::Reference
