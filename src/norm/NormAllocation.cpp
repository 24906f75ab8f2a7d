#include "NormAllocation.h"

#include <QelCnv/FindingCodes.h>

#include <algorithm>
#include <cmath>

namespace QelCnv {

using namespace NormWeights;
using M = NormMineral;

namespace {

// Moles below this count as none: the last digits of a difference of sums.
constexpr double kNone = 1e-12;
// A rock of more calcite than this (wt %) is a carbonatite (IUGS: over 50 % carbonate).
constexpr double kCarbonatiteCalcite = 50;

size_t at(M mineral) { return size_t(mineral); }

} // namespace

NormAllocation::NormAllocation(const std::array<double, ConstituentCount> &percent)
{
    for (int i = 0; i < ConstituentCount; ++i) {
        m_weight[size_t(i)] = molecularWeight(i);
        m_left[size_t(i)] = percent[size_t(i)] / m_weight[size_t(i)];
    }
}

// The minor oxides join the major of their cation's kind, in moles; the major
// then weighs the mole-weighted mean of its parts (Verma et al. 2003, their
// corrected molecular weights).
void NormAllocation::foldMinors()
{
    const auto fold = [this](Constituent major, std::initializer_list<Constituent> minors) {
        double moles = m_left[major];
        double mass = moles * m_weight[major];
        for (const Constituent minor : minors) {
            moles += m_left[minor];
            mass += m_left[minor] * m_weight[minor];
            m_left[minor] = 0;
        }
        m_left[major] = moles;
        if (moles > 0)
            m_weight[major] = mass / moles;
    };
    fold(FeO, {MnO, NiO, CoO});
    fold(CaO, {SrO, BaO});
    fold(K2O, {Rb2O, Cs2O});
    fold(Na2O, {Li2O});
    fold(Cr2O3, {V2O3});
}

// Zircon ZrO2·SiO2: all the ZrO2.
void NormAllocation::zircon()
{
    m_mol[at(M::Z)] = m_left[ZrO2];
    m_silicaNeeded += m_left[ZrO2];
    m_left[ZrO2] = 0;
}

// Apatite 3CaO·P2O5·⅓CaO (⅓CaF2 where F allows): all the P2O5 the CaO suffices for.
void NormAllocation::apatite()
{
    const double ap = std::min(m_left[P2O5], m_left[CaO] * 3 / 10);
    m_mol[at(M::Ap)] = ap;
    m_left[P2O5] -= ap;
    m_left[CaO] -= ap * 10 / 3;
    m_fluorapatite = std::min(ap, m_left[F] * 3 / 2);
    m_left[F] -= m_fluorapatite * 2 / 3;
}

// Fluorite CaF2: the F apatite left, as far as CaO goes.
void NormAllocation::fluorite()
{
    const double fr = std::min(m_left[F] / 2, m_left[CaO]);
    m_mol[at(M::Fr)] = fr;
    m_left[F] -= 2 * fr;
    m_left[CaO] -= fr;
}

// Halite NaCl: all the Cl, as far as Na2O goes.
void NormAllocation::halite()
{
    const double hl = std::min(m_left[Cl], 2 * m_left[Na2O]);
    m_mol[at(M::Hl)] = hl;
    m_left[Cl] -= hl;
    m_left[Na2O] -= hl / 2;
}

// Thenardite Na2O·SO3: all the SO3, as far as Na2O goes.
void NormAllocation::thenardite()
{
    const double th = std::min(m_left[SO3], m_left[Na2O]);
    m_mol[at(M::Th)] = th;
    m_left[SO3] -= th;
    m_left[Na2O] -= th;
}

// Pyrite FeS2: all the S, as far as FeO goes.
void NormAllocation::pyrite()
{
    const double pr = std::min(m_left[S] / 2, m_left[FeO]);
    m_mol[at(M::Pr)] = pr;
    m_left[S] -= 2 * pr;
    m_left[FeO] -= pr;
}

// Calcite CaO·CO2: all the CO2. CO2 beyond the CaO left is a carbonatite's,
// which the norm does not take (false).
bool NormAllocation::calcite()
{
    const double cc = std::min(m_left[CO2], m_left[CaO]);
    m_mol[at(M::Cc)] = cc;
    m_left[CO2] -= cc;
    m_left[CaO] -= cc;
    return m_left[CO2] <= kNone;
}

// Chromite FeO·Cr2O3: all the Cr2O3 (with V2O3), as far as FeO goes.
void NormAllocation::chromite()
{
    const double cm = std::min(m_left[Cr2O3], m_left[FeO]);
    m_mol[at(M::Cm)] = cm;
    m_left[Cr2O3] -= cm;
    m_left[FeO] -= cm;
}

// Ilmenite FeO·TiO2: the lesser of FeO and TiO2.
void NormAllocation::ilmenite()
{
    const double il = std::min(m_left[FeO], m_left[TiO2]);
    m_mol[at(M::Il)] = il;
    m_left[FeO] -= il;
    m_left[TiO2] -= il;
}

// Provisional orthoclase K2O·Al2O3·6SiO2; K2O beyond Al2O3 is potassium metasilicate K2O·SiO2.
void NormAllocation::orthoclase()
{
    const double orthoclase = std::min(m_left[Al2O3], m_left[K2O]);
    m_mol[at(M::Or)] = orthoclase;
    m_mol[at(M::Ks)] = m_left[K2O] - orthoclase;
    m_left[Al2O3] -= orthoclase;
    m_left[K2O] = 0;
    m_silicaNeeded += 6 * orthoclase + m_mol[at(M::Ks)];
}

// Provisional albite Na2O·Al2O3·6SiO2: the lesser of the Al2O3 and Na2O left.
void NormAllocation::albite()
{
    const double albite = std::min(m_left[Al2O3], m_left[Na2O]);
    m_mol[at(M::Ab)] = albite;
    m_left[Al2O3] -= albite;
    m_left[Na2O] -= albite;
    m_silicaNeeded += 6 * albite;
}

// Acmite Na2O·Fe2O3·4SiO2 from the Na2O albite left; Na2O beyond Fe2O3 is sodium metasilicate Na2O·SiO2.
void NormAllocation::acmite()
{
    const double acmite = std::min(m_left[Na2O], m_left[Fe2O3]);
    m_mol[at(M::Ac)] = acmite;
    m_mol[at(M::Ns)] = m_left[Na2O] - acmite;
    m_left[Fe2O3] -= acmite;
    m_left[Na2O] = 0;
    m_silicaNeeded += 4 * acmite + m_mol[at(M::Ns)];
}

// Anorthite CaO·Al2O3·2SiO2: the lesser of the CaO and Al2O3 left; Al2O3 beyond it is corundum.
void NormAllocation::anorthite()
{
    const double anorthite = std::min(m_left[Al2O3], m_left[CaO]);
    m_mol[at(M::An)] = anorthite;
    m_mol[at(M::C)] = m_left[Al2O3] - anorthite;
    m_left[CaO] -= anorthite;
    m_left[Al2O3] = 0;
    m_silicaNeeded += 2 * anorthite;
}

// Provisional titanite CaO·TiO2·SiO2 from the TiO2 ilmenite left; TiO2 beyond the CaO is rutile.
void NormAllocation::titanite()
{
    const double titanite = std::min(m_left[CaO], m_left[TiO2]);
    m_mol[at(M::Tn)] = titanite;
    m_mol[at(M::Ru)] = m_left[TiO2] - titanite;
    m_left[CaO] -= titanite;
    m_left[TiO2] = 0;
    m_silicaNeeded += titanite;
}

// Magnetite FeO·Fe2O3: the lesser of the FeO and Fe2O3 left; Fe2O3 beyond it is hematite.
void NormAllocation::magnetite()
{
    const double magnetite = std::min(m_left[Fe2O3], m_left[FeO]);
    m_mol[at(M::Mt)] = magnetite;
    m_mol[at(M::Hm)] = m_left[Fe2O3] - magnetite;
    m_left[FeO] -= magnetite;
    m_left[Fe2O3] = 0;
}

// Provisional diopside CaO·(Mg,Fe)O·2SiO2 from the CaO and (Mg,Fe)O left; CaO
// beyond it is wollastonite CaO·SiO2, (Mg,Fe)O beyond it hypersthene (Mg,Fe)O·SiO2.
// The ratio MgO/(MgO + FeO) they share is fixed here.
void NormAllocation::femicSilicates()
{
    const double femic = m_left[MgO] + m_left[FeO];
    m_magnesian = femic > 0 ? m_left[MgO] / femic : 0;
    const double diopside = std::min(m_left[CaO], femic);
    m_mol[at(M::Di)] = diopside;
    m_mol[at(M::Wo)] = m_left[CaO] - diopside;
    m_mol[at(M::Hy)] = femic - diopside;
    m_left[CaO] = m_left[MgO] = m_left[FeO] = 0;
    m_silicaNeeded += 2 * diopside + m_mol[at(M::Wo)] + m_mol[at(M::Hy)];
}

/*
 * The final allocation. Silica beyond what the provisional minerals take is
 * quartz; a deficiency D is made good by turning minerals into poorer ones,
 * each as far as it goes, in this order: hypersthene into olivine (½ SiO2 per
 * Hy), titanite into perovskite (1 per Tn), albite into nepheline (4 per Ab),
 * orthoclase into leucite (2 per Or), wollastonite into calcium orthosilicate
 * (½ per Wo), diopside into calcium orthosilicate and olivine (1 per Di) and
 * leucite into kaliophilite (2 per Lc). False where D outlasts them all.
 */
bool NormAllocation::resolveSilica()
{
    double deficit = m_silicaNeeded - m_left[SiO2];
    if (deficit <= 0) {
        m_mol[at(M::Q)] = -deficit;
        return true;
    }
    // Turns up to all of `from` into `perMol` of each product, freeing `freed` SiO2 a mole.
    const auto desilicate = [&](M from, double freed, std::initializer_list<M> products, double perMol) {
        const double moles = std::min(m_mol[at(from)], deficit / freed);
        m_mol[at(from)] -= moles;
        for (const M product : products)
            m_mol[at(product)] += moles * perMol;
        deficit -= moles * freed;
    };
    desilicate(M::Hy, 0.5, {M::Ol}, 0.5);
    desilicate(M::Tn, 1, {M::Pf}, 1);
    desilicate(M::Ab, 4, {M::Ne}, 1);
    desilicate(M::Or, 2, {M::Lc}, 1);
    desilicate(M::Wo, 0.5, {M::Cs}, 0.5);
    desilicate(M::Di, 1, {M::Cs, M::Ol}, 0.5);
    desilicate(M::Lc, 2, {M::Kp}, 1);
    m_deficit = deficit;
    return deficit <= kNone;
}

NormResult NormAllocation::run()
{
    NormResult out;
    if (m_left[SiO2] <= 0) {
        out.findings.append(Finding{Finding::Severity::Error,
                                    QLatin1String(FindingCode::NoSilica),
                                    -1,
                                    0,
                                    QStringLiteral("The norm needs SiO2, which the analysis does not give."),
                                    {}});
        return out;
    }
    foldMinors();
    zircon();
    apatite();
    fluorite();
    halite();
    thenardite();
    pyrite();
    if (!calcite() || m_mol[at(M::Cc)] * (m_weight[CaO] + m_weight[CO2]) > kCarbonatiteCalcite) {
        out.findings.append(
            Finding{Finding::Severity::Error,
                    QLatin1String(FindingCode::Carbonatite),
                    -1,
                    0,
                    QStringLiteral("A carbonatite (more CO2 than the CaO left for calcite, or calcite above 50 wt %): "
                                   "outside the standard igneous norm."),
                    {}});
        return out;
    }
    chromite();
    ilmenite();
    orthoclase();
    albite();
    acmite();
    anorthite();
    titanite();
    magnetite();
    femicSilicates();
    if (!resolveSilica()) {
        out.findings.append(
            Finding{Finding::Severity::Error,
                    QLatin1String(FindingCode::SilicaDeficit),
                    -1,
                    0,
                    QStringLiteral("Too little SiO2 for the norm: %1 wt % more than every desilicated mineral frees.")
                        .arg(m_deficit * m_weight[SiO2], 0, 'g', 3),
                    {}});
        return out;
    }
    toWeightPercent(out);
    reportLeftovers(out.findings);
    out.normed = true;
    return out;
}

// What the minerals of P2O5, F, Cl, SO3, S and Cr2O3 could not take for want of
// their cation: a warning each, in wt %; the sum falls short by as much.
void NormAllocation::reportLeftovers(QList<Finding> &findings) const
{
    struct Leftover {
        Constituent constituent;
        const char *name;
        const char *cation;
    };
    static constexpr std::array<Leftover, 6> kLeftovers{{{P2O5, "P2O5", "CaO for apatite"},
                                                         {F, "F", "CaO for fluorite"},
                                                         {Cl, "Cl", "Na2O for halite"},
                                                         {SO3, "SO3", "Na2O for thenardite"},
                                                         {S, "S", "FeO for pyrite"},
                                                         {Cr2O3, "Cr2O3", "FeO for chromite"}}};
    for (const Leftover &leftover : kLeftovers) {
        const double moles = m_left[leftover.constituent];
        if (moles <= kNone)
            continue;
        findings.append(Finding{Finding::Severity::Warning,
                                QLatin1String(FindingCode::NormLeftover),
                                -1,
                                0,
                                QStringLiteral("%1 %2 wt % is left out of the norm: too little %3.")
                                    .arg(QLatin1String(leftover.name))
                                    .arg(moles * m_weight[leftover.constituent], 0, 'g', 3)
                                    .arg(QLatin1String(leftover.cation)),
                                {}});
    }
}

} // namespace QelCnv
