#pragma once

#include <QelCnv/CoreExport.h>
#include <QelCnv/Finding.h>
#include <QelCnv/Recalculation.h>
#include <QelCnv/RockAnalysis.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace QelCnv {

/*!
 * One end member of a mineral group as a molar fraction in percent:
 * 100 · Σ numerator / Σ denominator, each a sum of cations per formula unit
 * ("Mg", "Fe2+", "Fe3+", "Ca" ...; a cation the analysis lacks counts 0).
 * Forsterite: {"Fo", {"Mg"}, {"Mg", "Fe2+"}, "Mg2SiO4"}.
 */
struct QELCNV_CORE_EXPORT EndMember {
    QString name;
    QStringList numerator;
    QStringList denominator;
    QString formula; // the end member's ideal formula, for the reader

    friend bool operator==(const EndMember &, const EndMember &) = default;
};

/*!
 * A mineral group: the oxygens and cations of its ideal formula unit and its
 * end members. The table (all()):
 *   olivine   4 O, 3 cations:  Fo = Mg/(Mg+Fe2+), Fa = Fe2+/(Mg+Fe2+)
 *   pyroxene  6 O, 4 cations (orthopyroxene and clinopyroxene): Wo = Ca/(Ca+Mg+ΣFe),
 *             En = Mg/(Ca+Mg+ΣFe), Fs = ΣFe/(Ca+Mg+ΣFe), ΣFe = Fe2+ + Fe3+ + Mn (Morimoto 1988)
 *   feldspar  8 O, 5 cations:  An = Ca/(Ca+Na+K), Ab = Na/(...), Or = K/(...)
 *   garnet   24 O, 16 cations: Alm, Prp, Sps, Grs = Fe2+, Mg, Mn, Ca over Fe2+ + Mg + Mn + Ca
 *   spinel    4 O, 3 cations:  Spl, Chr, Mag = Al, Cr, Fe3+ over Al + Cr + Fe3+ (the trivalent cations)
 */
struct QELCNV_CORE_EXPORT MineralGroup {
    QString name;
    double oxygens = 0;
    double cations = 0;
    QList<EndMember> endMembers;

    static const QList<MineralGroup> &all();
    // The group of that name ("olivine"), compared without regard to case; nothing for another name.
    static std::optional<MineralGroup> named(const QString &name);
};

// How ferric iron is found: none estimated (the iron columns as given, a
// total as Fe2+), or by charge balance after Droop (1987).
enum class FerricRule : quint8 { None, Droop };

// "none" or "droop" (without regard to case); nothing for another text.
QELCNV_CORE_EXPORT std::optional<FerricRule> ferricRuleNamed(const QString &name);

/*!
 * What a mineral formula is computed on: N oxygens (`oxygens` > 0) or, with no
 * oxygens, N cations; `cations` with oxygens is the ideal cation sum the
 * departure is measured from. Droop's estimate needs both.
 */
struct QELCNV_CORE_EXPORT MineralSettings {
    double oxygens = 0; // 0: none
    double cations = 0; // 0: none
    FerricRule ferric = FerricRule::None;
    QList<EndMember> endMembers;
    QString weights = QLatin1String(BuiltInAtomicWeights);
    BelowLimit belowLimit = BelowLimit::Keep; // what a table row's "<x" and "n.d." cells become

    // A group's basis and end members.
    static MineralSettings ofGroup(const MineralGroup &group);
    // What a front end is asked for: the group named (none when empty), its
    // basis replaced where `oxygens` or `cations` is above 0 (0: not given),
    // into `settings` (its ferric rule and weights kept); the reason when the
    // group is unknown or the result refused.
    static std::optional<QString> choose(const QString &group, double oxygens, double cations,
                                         MineralSettings &settings);
    // Why the settings cannot be computed (no basis, a basis not above 0,
    // Droop without oxygens and cations); nothing when they can.
    std::optional<QString> refusal() const;
};

/*!
 * One analysis as a mineral formula; NaN where the row does not reach, the
 * findings say why (position -1, field the header concerned or empty).
 */
struct QELCNV_CORE_EXPORT MineralFormulaRow {
    std::vector<double> apfu;       // per MineralFormula::cationNames(), atoms per formula unit
    double feO = NoValue;           // the iron as split, FeO wt % (NaN without iron columns)
    double fe2O3 = NoValue;         // Fe2O3 wt %
    double droop = NoValue;         // Droop's Fe3+ per formula unit before clipping (Droop only)
    double cationSum = NoValue;     // Σ apfu
    double departure = NoValue;     // on oxygens: cationSum − the ideal cations (NaN without them)
    double total = NoValue;         // the analysis total, wt %, the iron as split, volatiles included
    std::vector<double> endMembers; // per settings end member, percent
    QList<Finding> findings;
    bool computed = false; // false: an error among the findings, every number NaN
};

/*!
 * Cations per formula unit of mineral analyses of one layout (read as
 * RockLayout reads a header; no iron column needed). Per row: the moles of
 * each oxide (wt % / M), its cations and oxygens from its formula; the iron as
 * FeO and Fe2O3 (a total column all Fe2+, a given pair as analysed); scaled
 * to the oxygens (or cations) of the basis. Droop: S, the cation sum on X
 * oxygens with all iron Fe2+, gives F = 2X(1 − T/S) Fe3+ on T cations,
 * clipped to [0, total Fe]; the formula is then scaled to X oxygens with
 * that Fe3+ (T cations exactly where F is not clipped).
 * One per thread; it holds the masses only.
 */
class QELCNV_CORE_EXPORT MineralFormula {
public:
    // The settings must pass refusal().
    MineralFormula(const RockLayout &layout, const MineralSettings &settings);

    const RockLayout &layout() const { return m_iron.layout(); }
    const MineralSettings &settings() const { return m_settings; }
    // The layout's cations in column order, "Fe2+" and "Fe3+" at the first iron column; one per cation.
    const QStringList &cationNames() const { return m_cationNames; }
    bool hasIron() const { return m_fe2At >= 0; }

    MineralFormulaRow formula(const RockAnalysis &analysis) const;

    // Why a layout holds no mineral analysis (no oxide column); nothing when it does.
    static std::optional<QString> failure(const RockLayout &layout);

private:
    struct Moles;
    bool read(const RockAnalysis &analysis, Moles &moles, MineralFormulaRow &out) const;
    bool readIron(const RockAnalysis &analysis, Moles &moles, MineralFormulaRow &out) const;
    double ferricOf(const Moles &moles, MineralFormulaRow &out) const;
    void scale(const Moles &moles, double ferric, MineralFormulaRow &out) const;
    void checkSum(MineralFormulaRow &out) const;
    void endMembers(MineralFormulaRow &out) const;

    Recalculation m_iron; // the total iron of a row, as the recalculation takes it
    MineralSettings m_settings;
    QStringList m_cationNames;
    std::vector<qsizetype> m_cationOf; // per constituent: its cation's place, -1 for iron and volatiles
    qsizetype m_fe2At = -1, m_fe3At = -1;
    std::vector<std::vector<qsizetype>> m_numerators, m_denominators; // per end member: cation places
};

/*!
 * The columns a mineral formula appends: "<cation> apfu" per cationNames()
 * ("Si apfu", "Fe2+ apfu", "Fe3+ apfu"), with iron columns "FeO % split" and
 * "Fe2O3 % split", then "cations", "total %" and "<end member> %" ("Fo %").
 * Every column holds a number; a row not computed leaves them empty.
 */
QELCNV_CORE_EXPORT QStringList mineralColumnNames(const MineralFormula &formula);
// The row's numbers, one per column of mineralColumnNames() (NaN: an empty cell), appended to `values`.
QELCNV_CORE_EXPORT void mineralColumnValues(const MineralFormula &formula, const MineralFormulaRow &row,
                                            std::vector<double> &values);
// One table row as every front end appends it: its cells (one per column of
// RockLayout::columns()) read into `scratch`, the formula computed, `values`
// its numbers.
QELCNV_CORE_EXPORT MineralFormulaRow mineralFormulaRow(const MineralFormula &formula, const TableCell *cells,
                                                       const AmountReader &reader, RockAnalysis &scratch,
                                                       std::vector<double> &values);

} // namespace QelCnv
