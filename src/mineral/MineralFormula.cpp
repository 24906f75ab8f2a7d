#include <QelCnv/MineralFormula.h>

#include "../recalc/RecalcFindings.h"

#include <QelCnv/FindingCodes.h>

#include <algorithm>
#include <cmath>

namespace QelCnv {

namespace {

// A cation sum further than this part of the ideal one from it is reported.
constexpr double kCationTolerance = 0.02;
// Droop's estimate clipped by more than this (apfu) is reported: a ferric-free
// analysis gives F = 0 only up to rounding.
constexpr double kClipReported = 1e-6;

bool isIron(RockRole role) { return role == RockRole::FeO || role == RockRole::Fe2O3 || role == RockRole::TotalIron; }

RecalcSettings ironSettings(const QString &weights)
{
    RecalcSettings settings;
    settings.weights = weights;
    return settings;
}

// An apfu or a cation sum to three decimals; a basis ("24 oxygens") as given.
QString number(double value) { return QString::number(value, 'f', 3); }
QString count(double value) { return QString::number(value); }

} // namespace

// A row's moles per 100 g: per cation place, the oxygens of the oxides other than iron, the iron.
struct MineralFormula::Moles {
    std::vector<double> cations;
    double oxygen = 0;
    double iron = 0;    // Fe atoms
    double ferric = 0;  // Fe3+ atoms as analysed (Fe2O3 of a pair)
    double percent = 0; // the oxides other than iron and the volatiles, wt %
};

MineralFormula::MineralFormula(const RockLayout &layout, const MineralSettings &settings)
    : m_iron(layout, ironSettings(settings.weights)), m_settings(settings)
{
    for (qsizetype i = 0; i < layout.constituents.size(); ++i) {
        const RockConstituent &c = layout.constituents[i];
        qsizetype place = -1;
        if (isIron(c.role) && m_fe2At < 0) {
            m_fe2At = m_cationNames.size();
            m_fe3At = m_fe2At + 1;
            m_cationNames.append({QStringLiteral("Fe2+"), QStringLiteral("Fe3+")});
        } else if (c.role == RockRole::Oxide) {
            const QString &cation = m_iron.masses().cation(i);
            place = m_cationNames.indexOf(cation);
            if (place < 0) {
                place = m_cationNames.size();
                m_cationNames.append(cation);
            }
        }
        m_cationOf.push_back(place);
    }
    const auto placesOf = [this](const QStringList &cations) {
        std::vector<qsizetype> places;
        for (const QString &cation : cations) {
            if (const qsizetype place = m_cationNames.indexOf(cation); place >= 0)
                places.push_back(place);
        }
        return places;
    };
    for (const EndMember &member : settings.endMembers) {
        m_numerators.push_back(placesOf(member.numerator));
        m_denominators.push_back(placesOf(member.denominator));
    }
}

std::optional<QString> MineralFormula::failure(const RockLayout &layout)
{
    const bool any = std::any_of(layout.constituents.begin(), layout.constituents.end(),
                                 [](const RockConstituent &c) { return c.role != RockRole::Volatile; });
    if (any)
        return std::nullopt;
    return layout.failure.isEmpty() ? QStringLiteral("The header names no oxide: it holds no mineral analysis.")
                                    : layout.failure;
}

// The oxides other than iron, and the volatiles for the total; false after an error.
bool MineralFormula::read(const RockAnalysis &analysis, Moles &moles, MineralFormulaRow &out) const
{
    const RockLayout &layout = m_iron.layout();
    const RockMasses &masses = m_iron.masses();
    bool ok = true;
    for (qsizetype i = 0; i < layout.constituents.size(); ++i) {
        const RockRole role = layout.constituents[i].role;
        if (isIron(role) || !analysis.holds(i))
            continue;
        if (!analysis.isNumber(i)) {
            if (role == RockRole::Oxide) {
                RecalcFindings::addUnusable(out.findings, layout.constituents[i], analysis, i,
                                            QStringLiteral("The formula needs an amount here."));
                ok = false;
            }
            continue;
        }
        const double percent = analysis.percent[size_t(i)] * masses.toOxide(i);
        moles.percent += percent;
        if (role != RockRole::Oxide)
            continue;
        const double mol = percent / masses.molarMass(i);
        moles.cations[size_t(m_cationOf[size_t(i)])] += mol * masses.cations(i);
        moles.oxygen += mol * masses.oxygens(i);
    }
    return readIron(analysis, moles, out) && ok;
}

// All the iron as the recalculation totals it; the Fe2O3 of a pair as analysed. No iron given is none.
bool MineralFormula::readIron(const RockAnalysis &analysis, Moles &moles, MineralFormulaRow &out) const
{
    if (!hasIron())
        return true;
    QList<Finding> findings;
    const TotalIron iron = m_iron.totalIron(analysis, findings);
    if (iron.source == TotalIron::Source::None) {
        const bool none = findings.size() == 1 && findings[0].code == QLatin1String(FindingCode::NoIron);
        if (!none)
            out.findings += findings;
        return none;
    }
    const RockMasses &masses = m_iron.masses();
    moles.iron = 2 * iron.fe2O3T / masses.fe2O3();
    if (iron.source != TotalIron::Source::Pair)
        return true;
    const QList<RockConstituent> &constituents = m_iron.layout().constituents;
    for (qsizetype i = 0; i < constituents.size(); ++i) {
        if (constituents[i].role == RockRole::Fe2O3 && analysis.holds(i)) {
            moles.ferric = 2 * analysis.percent[size_t(i)] / masses.fe2O3();
            break;
        }
    }
    return true;
}

// The Fe3+ atoms per 100 g: as analysed, or by Droop's charge balance on X oxygens and T cations.
double MineralFormula::ferricOf(const Moles &moles, MineralFormulaRow &out) const
{
    if (m_settings.ferric == FerricRule::None)
        return moles.ferric;
    const double x = m_settings.oxygens;
    const double t = m_settings.cations;
    double cations = moles.iron;
    for (const double mol : moles.cations)
        cations += mol;
    const double toOxygens = x / (moles.oxygen + moles.iron); // all iron Fe2+
    const double s = cations * toOxygens;
    const double toCations = toOxygens * t / s;
    out.droop = 2 * x * (1 - t / s);
    const double iron = moles.iron * toCations;
    const double ferric = std::clamp(out.droop, 0.0, iron);
    if (std::abs(ferric - out.droop) > kClipReported) {
        RecalcFindings::add(out.findings, FindingCode::FerricClipped,
                            out.droop < 0
                                ? QStringLiteral("Droop's Fe3+ estimate is negative (%1 apfu, the cations sum to %2 "
                                                 "on %3 oxygens): taken as 0.")
                                      .arg(number(out.droop), number(s), count(x))
                                : QStringLiteral("Droop's Fe3+ estimate (%1 apfu) exceeds the iron (%2 apfu): all "
                                                 "the iron is taken as Fe3+.")
                                      .arg(number(out.droop), number(iron)),
                            {}, Finding::Severity::Warning);
    }
    return ferric / toCations;
}

// The formula on the basis, the iron split written back as FeO and Fe2O3.
void MineralFormula::scale(const Moles &moles, double ferric, MineralFormulaRow &out) const
{
    const double ferrous = moles.iron - ferric;
    const double oxygen = moles.oxygen + ferrous + 1.5 * ferric;
    double cations = moles.iron;
    for (const double mol : moles.cations)
        cations += mol;
    const double factor = m_settings.oxygens > 0 ? m_settings.oxygens / oxygen : m_settings.cations / cations;
    for (size_t k = 0; k < moles.cations.size(); ++k)
        out.apfu[k] = moles.cations[k] * factor;
    out.total = moles.percent;
    if (hasIron()) {
        out.apfu[size_t(m_fe2At)] = ferrous * factor;
        out.apfu[size_t(m_fe3At)] = ferric * factor;
        const RockMasses &masses = m_iron.masses();
        out.feO = ferrous * masses.feO();
        out.fe2O3 = ferric / 2 * masses.fe2O3();
        out.total += out.feO + out.fe2O3;
    }
    out.cationSum = cations * factor;
    if (m_settings.oxygens > 0 && m_settings.cations > 0)
        out.departure = out.cationSum - m_settings.cations;
}

void MineralFormula::checkSum(MineralFormulaRow &out) const
{
    if (!(std::abs(out.departure) > kCationTolerance * m_settings.cations))
        return;
    RecalcFindings::add(out.findings, FindingCode::CationSum,
                        QStringLiteral("The cations sum to %1, %2 from the ideal %3: the analysis may be poor or of "
                                       "another mineral.")
                            .arg(number(out.cationSum), number(out.departure), count(m_settings.cations)),
                        {}, Finding::Severity::Warning);
}

void MineralFormula::endMembers(MineralFormulaRow &out) const
{
    const auto sum = [&out](const std::vector<qsizetype> &places) {
        double total = 0;
        for (const qsizetype place : places)
            total += out.apfu[size_t(place)];
        return total;
    };
    QStringList undefined;
    for (size_t m = 0; m < m_numerators.size(); ++m) {
        const double denominator = sum(m_denominators[m]);
        if (denominator > 0)
            out.endMembers[m] = 100 * sum(m_numerators[m]) / denominator;
        else
            undefined.append(m_settings.endMembers[qsizetype(m)].name);
    }
    if (!undefined.isEmpty()) {
        RecalcFindings::add(out.findings, FindingCode::NoEndMembers,
                            QStringLiteral("The row holds none of the cations of %1: left empty.")
                                .arg(undefined.join(QStringLiteral(", "))),
                            {}, Finding::Severity::Warning);
    }
}

MineralFormulaRow MineralFormula::formula(const RockAnalysis &analysis) const
{
    MineralFormulaRow out;
    out.apfu.assign(size_t(m_cationNames.size()), NoValue);
    out.endMembers.assign(m_numerators.size(), NoValue);
    Moles moles;
    moles.cations.assign(size_t(m_cationNames.size()), 0);
    if (!read(analysis, moles, out))
        return out;
    if (!(moles.oxygen + moles.iron > 0)) {
        RecalcFindings::add(out.findings, FindingCode::NoOxygen,
                            QStringLiteral("The row gives no oxide with an amount above 0: it has no formula."));
        return out;
    }
    scale(moles, ferricOf(moles, out), out);
    checkSum(out);
    endMembers(out);
    out.computed = true;
    return out;
}

} // namespace QelCnv
