#include "OxideFactors.h"

#include "../formula/CompoundSolver.h"

#include <QelCnv/Error.h>

namespace QelCnv {

std::optional<float> OxideFactors::factor(CompoundSolver &solver, const ElementData &elements, int slot)
{
    if (slot < 1 || slot >= kSlots)
        return std::nullopt;
    if (elements.tablesVersion() != m_tablesVersion) {
        m_known.fill(false);
        m_tablesVersion = elements.tablesVersion();
    }
    if (!m_known[slot]) {
        m_factors[slot] = workOut(solver, elements, slot);
        m_known[slot] = true;
    }
    return m_factors[slot];
}

// As Convert: the element's symbol as a formula, its oxide's formula, their common element.
std::optional<float> OxideFactors::workOut(CompoundSolver &solver, const ElementData &elements, int slot)
{
    const OxideChoice &oxide = elements.oxide(slot);
    if (!oxide.exists())
        return std::nullopt;
    const ReportsPaused paused(solver);
    try {
        parseFormula(solver, elements.ElementSymbols[slot], m_work.from);
        parseFormula(solver, oxide.formula, m_work.to);
        CommonElement common;
        if (!findCommonElement(m_work.from, m_work.to, OxygenRule::Never, common))
            return std::nullopt;
        return formulaFactor(m_work.from, m_work.to, common);
    } catch (const Error &) {
        return std::nullopt;
    }
}

} // namespace QelCnv
