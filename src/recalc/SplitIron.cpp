#include <QelCnv/Recalculation.h>

#include "RecalcFindings.h"

#include <QelCnv/FindingCodes.h>

#include <algorithm>
#include <cmath>

namespace QelCnv {

namespace {

using Rule = IronSplit::Rule;

// Total iron T (as Fe2O3) split by the mass ratio r = FeO/(FeO+Fe2O3):
// FeO·k + Fe2O3 = T with k = M(Fe2O3)/(2 M(FeO)), so FeO + Fe2O3 = T/(r·k + 1 − r).
SplitIron byMassRatio(double total, double ratio, double k)
{
    const double sum = total / (ratio * k + 1 - ratio);
    return {ratio * sum, (1 - ratio) * sum, ratio};
}

// By Fe³⁺/ΣFe = x: Fe2O3 holds the part x of the iron, FeO the rest.
SplitIron byFerric(double total, double ferric, double k)
{
    const double feO = (1 - ferric) * total / k;
    const double fe2O3 = ferric * total;
    return {feO, fe2O3, feO + fe2O3 > 0 ? feO / (feO + fe2O3) : NoValue};
}

} // namespace

double Recalculation::leMaitreRatio(const RockAnalysis &analysis, QList<Finding> &findings) const
{
    if (m_silica < 0 || !analysis.holds(m_silica)) {
        RecalcFindings::add(findings, FindingCode::NoSilica,
                            QStringLiteral("The row gives no SiO2: Le Maitre's iron ratio needs it."));
        return NoValue;
    }
    double alkalis = 0;
    for (const qsizetype i : {m_soda, m_potash}) {
        if (i >= 0 && analysis.holds(i))
            alkalis += analysis.percent[size_t(i)];
    }
    const double silica = analysis.percent[size_t(m_silica)];
    const bool volcanic = m_settings.split.rule == Rule::LeMaitreVolcanic;
    const double ratio = volcanic ? 0.93 - 0.0042 * silica - 0.022 * alkalis : 0.88 - 0.0016 * silica - 0.027 * alkalis;
    return std::clamp(ratio, 0.0, 1.0);
}

SplitIron Recalculation::splitIron(const RockAnalysis &analysis, const TotalIron &iron, QList<Finding> &findings) const
{
    const double k = m_masses.feOToFe2O3();
    switch (m_settings.split.rule) {
    case Rule::MassRatio: return byMassRatio(iron.fe2O3T, m_settings.split.ratio, k);
    case Rule::Ferric: return byFerric(iron.fe2O3T, m_settings.split.ratio, k);
    case Rule::LeMaitreVolcanic:
    case Rule::LeMaitrePlutonic: {
        const double ratio = leMaitreRatio(analysis, findings);
        return std::isnan(ratio) ? SplitIron() : byMassRatio(iron.fe2O3T, ratio, k);
    }
    case Rule::AsAnalysed: break;
    }
    if (iron.source != TotalIron::Source::Pair || !iron.from.contains(u'+')) {
        RecalcFindings::add(
            findings, FindingCode::NoIronPair,
            QStringLiteral("The row does not give FeO and Fe2O3 both: it cannot be split as analysed."));
        return {};
    }
    double parts[2] = {0, 0};
    for (qsizetype i = 0; i < m_layout.constituents.size(); ++i) {
        const RockRole role = m_layout.constituents[i].role;
        if ((role == RockRole::FeO || role == RockRole::Fe2O3) && analysis.holds(i)
            && parts[role == RockRole::Fe2O3] == 0)
            parts[role == RockRole::Fe2O3] = analysis.percent[size_t(i)];
    }
    return {parts[0], parts[1], parts[0] + parts[1] > 0 ? parts[0] / (parts[0] + parts[1]) : NoValue};
}

} // namespace QelCnv
