#pragma once

#include <QelCnv/CoreExport.h>
#include <QelCnv/Finding.h>
#include <QelCnv/Recalculation.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace QelCnv {

// The minerals of the standard igneous (CIPW) norm, in the order of its answer.
// clang-format off
enum class NormMineral : quint8 {
    Q, Or, Ab, An, Lc, Ne, Kp, C, Ac, Ns, Ks, Di, Wo, Hy, Ol, Mt, Hm, Il, Tn, Pf, Ru, Ap, Cc, Z, Fr, Hl, Th, Pr, Cm, Cs
};
// clang-format on
inline constexpr int NormMineralCount = 30;

// The parts of diopside, hypersthene and olivine: their Mg and Fe end-members,
// each in wt % of the rock (Di = DiMg + DiFe, Hy = HyMg + HyFe, Ol = Fo + Fa).
enum class NormEndMember : quint8 { DiMg, DiFe, HyMg, HyFe, Fo, Fa };
inline constexpr int NormEndMemberCount = 6;

// "Q", "Or", … "Cs".
QELCNV_CORE_EXPORT QString normAbbreviation(NormMineral mineral);
// "quartz", "orthoclase", … "calcium orthosilicate".
QELCNV_CORE_EXPORT QString normMineralName(NormMineral mineral);
// "Di Mg", "Di Fe", "Hy Mg", "Hy Fe", "Ol Mg", "Ol Fe".
QELCNV_CORE_EXPORT QString normEndMemberAbbreviation(NormEndMember part);

/*!
 * The norm of one rock: each normative mineral in wt % of the rock (0 where it
 * does not form), the end-member parts of Di, Hy and Ol, their sum (the
 * minerals without the parts: 100 less the oxygen that F, Cl and S stand in
 * for) and the differentiation index (Thornton and Tuttle 1960, as SINCLAS
 * sums it: Q + Or + Ab + Ne + Lc, kaliophilite left out). Where the norm cannot be made every number is NaN, `normed`
 * is false and an error among the findings says why.
 */
struct QELCNV_CORE_EXPORT NormResult {
    std::array<double, NormMineralCount> minerals;
    std::array<double, NormEndMemberCount> endMembers;
    double sum = NoValue;
    double differentiationIndex = NoValue;
    QList<Finding> findings;
    bool normed = false;

    NormResult();
    double operator[](NormMineral mineral) const { return minerals[size_t(mineral)]; }
    double operator[](NormEndMember part) const { return endMembers[size_t(part)]; }
};

/*!
 * The standard igneous norm of Verma, Torres-Alvarado and Velasco-Tapia
 * (2003, Schweiz. Mineral. Petrogr. Mitt. 83, 197–216) of an adjusted
 * analysis: oxides by name in wt % of a volatile-free 100 % analysis with its
 * iron split ("SiO2", "TiO2", "Al2O3", "Fe2O3", "FeO", "MnO", "MgO", "CaO",
 * "Na2O", "K2O", "P2O5", and where given "CO2", "SO3", "ZrO2", "Cr2O3",
 * "V2O3", "NiO", "CoO", "SrO", "BaO", "Rb2O", "Cs2O", "Li2O", and the
 * elements "S", "F", "Cl"). Any other name is left out of the norm; a NaN
 * amount counts as none. The minor elements fold into the majors (MnO, NiO,
 * CoO into FeO; SrO, BaO into CaO; Rb2O, Cs2O into K2O; Li2O into Na2O; V2O3
 * into Cr2O3), each folded oxide weighing the mean of its parts; the
 * minerals then take the oxides in the paper's order, and a silica deficiency
 * is resolved by desilicating Hy, Tn, Ab, Or, Wo, Di and Lc in turn.
 * The molecular weights are the paper's (atomic weights with O = 15.9994).
 *
 * Findings (errors, the norm not made): "no-silica" (no SiO2), "carbonatite"
 * (more CO2 than the CaO left for calcite, or calcite above 50 wt %: the
 * rock a carbonatite by the IUGS definition), "silica-deficit" (a deficiency
 * no step resolves); a warning "norm-leftover" for P2O5, F, Cl, SO3, S or
 * Cr2O3 the cation of its mineral does not suffice for (left out of the sum).
 */
QELCNV_CORE_EXPORT NormResult cipwNorm(const QStringList &oxides, const std::vector<double> &percent);

/*!
 * The norm of the rows of one layout: each row recalculated (its iron split by
 * the settings' rule, volatile-free 100 %: `anhydrous` is always on) and the
 * adjusted analysis normed. A CO2 column (a volatile to the recalculation) is
 * the rock's carbonate: where it holds a number, the norm takes it with the
 * adjusted oxides, all brought to 100 %. A row normed without Al2O3, MgO,
 * CaO, Na2O or K2O (no column, or an empty cell) counts them as 0, with the
 * warning "norm-missing-oxide" naming them. One per thread.
 */
class QELCNV_CORE_EXPORT CipwNorm {
public:
    CipwNorm(const RockLayout &layout, const RecalcSettings &settings);

    const Recalculation &recalculation() const { return m_recalculation; }
    // The recalculation's findings first, then the norm's; nothing normed where the row is not recalculated.
    NormResult norm(const RockAnalysis &analysis) const;
    // The norm of an analysis already recalculated by recalculation(), with
    // its CO2 (wt % of the analysis as given, 0 for none).
    NormResult norm(const Recalculated &adjusted, double carbonDioxide = 0) const;

private:
    void warnMissingMajors(const Recalculated &adjusted, NormResult &out) const;

    Recalculation m_recalculation;
    std::vector<int> m_constituents; // per oxide of the recalculation: the norm's constituent, or -1
    qsizetype m_carbonDioxide = -1;  // the layout's CO2 constituent
};

/*!
 * The columns a norm appends to a table: one per mineral, "Q norm", "Or norm",
 * … "Cs norm" (wt %), then "Di Mg norm" … "Ol Fe norm", "Sum norm" and
 * "DI norm" (the differentiation index).
 */
QELCNV_CORE_EXPORT QStringList normColumnNames();
// The values of normColumnNames() in order (NaN: an empty cell).
QELCNV_CORE_EXPORT void normColumnValues(const NormResult &norm, std::vector<double> &values);
// One table row as every front end appends it: its cells (one per column of
// RockLayout::columns(), in that order) read into `scratch`, recalculated and
// normed; `values` becomes the numbers of normColumnNames().
QELCNV_CORE_EXPORT NormResult normRow(const CipwNorm &norm, const TableCell *cells, const AmountReader &reader,
                                      RockAnalysis &scratch, std::vector<double> &values);

} // namespace QelCnv
