#include <QelCnv/Recalculation.h>

#include "RecalcFindings.h"

#include <QelCnv/FindingCodes.h>

#include <cmath>

namespace QelCnv {

namespace {

// The parts of a whole in percent; NaN stays NaN.
void percentOf(const std::vector<double> &parts, std::vector<double> &out)
{
    double sum = 0;
    for (const double part : parts)
        sum += std::isnan(part) ? 0 : part;
    out.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        out[i] = parts[i] / sum * 100;
}

} // namespace

// Moles per 100 g of the analysis, cations (one per cation of the formula unit) and oxygens.
void Recalculation::proportions(Recalculated &out) const
{
    const size_t count = out.oxides.size();
    out.moles.resize(count);
    out.cationMoles.resize(count);
    double oxygen = 0;
    for (size_t k = 0; k < count; ++k) {
        out.moles[k] = out.oxides[k] / m_oxideMass[k];
        out.cationMoles[k] = out.moles[k] * m_oxideCations[k];
        if (!std::isnan(out.moles[k]))
            oxygen += out.moles[k] * m_oxideOxygens[k];
    }
    out.oxygen = oxygen;
    percentOf(out.moles, out.molPercent);
    percentOf(out.cationMoles, out.cationFractions);
    for (double &fraction : out.cationFractions)
        fraction /= 100;
}

// Mg# = 100 Mg/(Mg + Fe²⁺), molar, on the split analysis.
void Recalculation::magnesiumNumber(Recalculated &out) const
{
    const double magnesium = m_mgOAt < 0 ? NoValue : out.oxides[size_t(m_mgOAt)] / m_masses.mgO();
    const double ferrous = out.oxides[size_t(m_feOAt)] / m_masses.feO();
    if (std::isnan(magnesium) || !(magnesium + ferrous > 0)) {
        RecalcFindings::add(out.findings, FindingCode::NoMagnesium,
                            std::isnan(magnesium) ? QStringLiteral("The row gives no MgO: Mg# needs it.")
                                                  : QStringLiteral("MgO and FeO are both 0: Mg# is undefined."),
                            {}, Finding::Severity::Warning);
        return;
    }
    out.mgNumber = 100 * magnesium / (magnesium + ferrous);
}

} // namespace QelCnv
