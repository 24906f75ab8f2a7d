#include "NormAllocation.h"
#include "NormWeights.h"

#include <QelCnv/FindingCodes.h>
#include <QelCnv/Norm.h>

#include <cmath>

namespace QelCnv {

namespace {

struct MineralName {
    const char *abbreviation;
    const char *name;
};

// clang-format off
constexpr std::array<MineralName, NormMineralCount> kMinerals{{
    {"Q", "quartz"},           {"Or", "orthoclase"},
    {"Ab", "albite"},          {"An", "anorthite"},
    {"Lc", "leucite"},         {"Ne", "nepheline"},
    {"Kp", "kaliophilite"},    {"C", "corundum"},
    {"Ac", "acmite"},          {"Ns", "sodium metasilicate"},
    {"Ks", "potassium metasilicate"}, {"Di", "diopside"},
    {"Wo", "wollastonite"},    {"Hy", "hypersthene"},
    {"Ol", "olivine"},         {"Mt", "magnetite"},
    {"Hm", "hematite"},        {"Il", "ilmenite"},
    {"Tn", "titanite"},        {"Pf", "perovskite"},
    {"Ru", "rutile"},          {"Ap", "apatite"},
    {"Cc", "calcite"},         {"Z", "zircon"},
    {"Fr", "fluorite"},        {"Hl", "halite"},
    {"Th", "thenardite"},      {"Pr", "pyrite"},
    {"Cm", "chromite"},        {"Cs", "calcium orthosilicate"},
}};
// clang-format on

constexpr std::array<const char *, NormEndMemberCount> kEndMembers{"Di Mg", "Di Fe", "Hy Mg",
                                                                   "Hy Fe", "Ol Mg", "Ol Fe"};

} // namespace

QString normAbbreviation(NormMineral mineral) { return QLatin1String(kMinerals[size_t(mineral)].abbreviation); }

QString normMineralName(NormMineral mineral) { return QLatin1String(kMinerals[size_t(mineral)].name); }

QString normEndMemberAbbreviation(NormEndMember part) { return QLatin1String(kEndMembers[size_t(part)]); }

NormResult::NormResult()
{
    minerals.fill(NoValue);
    endMembers.fill(NoValue);
}

namespace {

// Per name: its NormWeights::Constituent, or -1 for a name the norm has no place for.
std::vector<int> constituentsOf(const QStringList &oxides)
{
    std::vector<int> constituents;
    for (const QString &oxide : oxides)
        constituents.push_back(NormWeights::constituentNamed(oxide));
    return constituents;
}

NormResult normOf(const std::vector<int> &constituents, const std::vector<double> &percent, double scale = 1)
{
    std::array<double, NormWeights::ConstituentCount> amounts{};
    for (size_t i = 0; i < constituents.size() && i < percent.size(); ++i) {
        if (constituents[i] >= 0 && !std::isnan(percent[i]))
            amounts[size_t(constituents[i])] = percent[i] * scale;
    }
    return NormAllocation(amounts).run();
}

} // namespace

NormResult cipwNorm(const QStringList &oxides, const std::vector<double> &percent)
{
    return normOf(constituentsOf(oxides), percent);
}

CipwNorm::CipwNorm(const RockLayout &layout, const RecalcSettings &settings)
    : m_recalculation(layout, [&settings] {
          RecalcSettings anhydrous = settings;
          anhydrous.anhydrous = true;
          return anhydrous;
      }())
{
    m_constituents = constituentsOf(m_recalculation.oxideNames());
    for (qsizetype i = 0; i < layout.constituents.size(); ++i) {
        const RockConstituent &c = layout.constituents[i];
        if (c.role == RockRole::Volatile && c.name.compare(QLatin1String("CO2"), Qt::CaseInsensitive) == 0) {
            m_carbonDioxide = i;
            break;
        }
    }
}

// A norm made without a major oxide is a norm of another rock: the row says which it lacked.
void CipwNorm::warnMissingMajors(const Recalculated &adjusted, NormResult &out) const
{
    static constexpr std::array<NormWeights::Constituent, 5> kMajors{
        NormWeights::Al2O3, NormWeights::MgO, NormWeights::CaO, NormWeights::Na2O, NormWeights::K2O};
    QStringList missing;
    for (const NormWeights::Constituent major : kMajors) {
        bool given = false;
        for (size_t k = 0; k < m_constituents.size() && k < adjusted.oxides.size(); ++k)
            given = given || (m_constituents[k] == major && !std::isnan(adjusted.oxides[k]));
        if (!given)
            missing.append(NormWeights::nameOf(major));
    }
    if (missing.isEmpty())
        return;
    out.findings.append(Finding{Finding::Severity::Warning,
                                QLatin1String(FindingCode::NormMissingOxide),
                                -1,
                                0,
                                QStringLiteral("The analysis gives no %1: the norm counts %2 as 0.")
                                    .arg(missing.join(QLatin1String(", ")),
                                         missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")),
                                {}});
}

NormResult CipwNorm::norm(const Recalculated &adjusted, double carbonDioxide) const
{
    if (!adjusted.recalculated) {
        NormResult out;
        out.findings = adjusted.findings;
        return out;
    }
    // CO2 is the rock's carbonate: with the volatile-free oxides, all at 100 %.
    const double co2 = carbonDioxide > 0 ? carbonDioxide * 100 / adjusted.volatileFreeTotal : 0;
    const double scale = 100 / (100 + co2);
    NormResult out;
    if (co2 > 0) {
        std::vector<int> constituents = m_constituents;
        std::vector<double> percent = adjusted.oxides;
        constituents.push_back(NormWeights::CO2);
        percent.push_back(co2);
        out = normOf(constituents, percent, scale);
    } else {
        out = normOf(m_constituents, adjusted.oxides);
    }
    if (out.normed)
        warnMissingMajors(adjusted, out);
    if (!adjusted.findings.isEmpty())
        out.findings = adjusted.findings + out.findings;
    return out;
}

NormResult CipwNorm::norm(const RockAnalysis &analysis) const
{
    const bool co2 = m_carbonDioxide >= 0 && analysis.isNumber(m_carbonDioxide);
    return norm(m_recalculation.recalculate(analysis), co2 ? analysis.percent[size_t(m_carbonDioxide)] : 0);
}

QStringList normColumnNames()
{
    QStringList columns;
    const QString suffix = QStringLiteral(" norm");
    for (const MineralName &mineral : kMinerals)
        columns.append(QLatin1String(mineral.abbreviation) + suffix);
    for (const char *part : kEndMembers)
        columns.append(QLatin1String(part) + suffix);
    columns.append({QStringLiteral("Sum norm"), QStringLiteral("DI norm")});
    return columns;
}

void normColumnValues(const NormResult &norm, std::vector<double> &values)
{
    values.insert(values.end(), norm.minerals.begin(), norm.minerals.end());
    values.insert(values.end(), norm.endMembers.begin(), norm.endMembers.end());
    values.push_back(norm.sum);
    values.push_back(norm.differentiationIndex);
}

NormResult normRow(const CipwNorm &norm, const TableCell *cells, const AmountReader &reader, RockAnalysis &scratch,
                   std::vector<double> &values)
{
    scratch.read(norm.recalculation().layout(), cells, reader, norm.recalculation().settings().belowLimit);
    NormResult row = norm.norm(scratch);
    values.clear();
    normColumnValues(row, values);
    return row;
}

} // namespace QelCnv
