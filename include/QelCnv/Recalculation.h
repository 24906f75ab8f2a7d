#pragma once

#include <QelCnv/Constants.h>
#include <QelCnv/CoreExport.h>
#include <QelCnv/Finding.h>
#include <QelCnv/RockAnalysis.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

namespace QelCnv {

inline constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

/*!
 * How total iron is split into FeO and Fe2O3, iron conserved:
 * - MassRatio: a given FeO/(FeO+Fe2O3) by mass ("0.8");
 * - Ferric: a given Fe³⁺/ΣFe, molar ("fe3=0.15");
 * - LeMaitreVolcanic: FeO/(FeO+Fe2O3) = 0.93 − 0.0042·SiO2 − 0.022·(Na2O+K2O);
 * - LeMaitrePlutonic: FeO/(FeO+Fe2O3) = 0.88 − 0.0016·SiO2 − 0.027·(Na2O+K2O)
 *   (Le Maitre 1976, from the analysis as given, kept within [0, 1]);
 * - AsAnalysed: the row's own FeO and Fe2O3, where both are given.
 */
struct QELCNV_CORE_EXPORT IronSplit {
    enum class Rule : quint8 { MassRatio, Ferric, LeMaitreVolcanic, LeMaitrePlutonic, AsAnalysed };
    Rule rule = Rule::LeMaitreVolcanic;
    double ratio = 0; // MassRatio and Ferric, within [0, 1]

    // "lemaitre-volcanic", "lemaitre-plutonic", "as-analysed", "RATIO" or
    // "fe3=RATIO" (RATIO from 0 to 1 with "."); nothing for any other text.
    static std::optional<IronSplit> named(const QString &text);
    // The rule as named() reads it: "fe3=0.15".
    QString name() const;
    // The rule in words, with its source: "Le Maitre (1976), volcanic rocks: FeO/(FeO+Fe2O3) = ...".
    QString description() const;
};

// What a recalculation computes, and with which atomic weights.
struct QELCNV_CORE_EXPORT RecalcSettings {
    IronSplit split;
    bool anhydrous = true;  // renormalise to 100 % without the volatiles
    bool molecular = false; // molecular proportions and mol %
    bool cations = false;   // cation proportions and fractions, oxygen proportion
    bool mgNumber = false;
    QString weights = QLatin1String(BuiltInAtomicWeights);
    BelowLimit belowLimit = BelowLimit::Keep; // what a table row's "<x" and "n.d." cells become
};

/*!
 * The molar masses the recalculation of a layout uses, from the engine's
 * formula reading under one of its atomic weight tables ("built-in",
 * "2021"; another name throws QelCnv::Error InvalidArgument), in double
 * precision: per constituent the oxide's molar mass, its cation and the
 * cations and oxygens per formula unit (NaN and 0 for a volatile).
 */
class QELCNV_CORE_EXPORT RockMasses {
public:
    RockMasses(const RockLayout &layout, const QString &weights);

    const QString &weights() const { return m_weights; }
    double molarMass(qsizetype constituent) const { return m_molarMass[size_t(constituent)]; }
    double cations(qsizetype constituent) const { return m_cations[size_t(constituent)]; }
    double oxygens(qsizetype constituent) const { return m_oxygens[size_t(constituent)]; }
    const QString &cation(qsizetype constituent) const { return m_cation[size_t(constituent)]; }
    // Per constituent: the factor its amount times gives total iron as Fe2O3 (NaN unless iron).
    double toFe2O3(qsizetype constituent) const { return m_toFe2O3[size_t(constituent)]; }
    // Per constituent: the factor from its element's amount to its oxide's (1 unless carried).
    double toOxide(qsizetype constituent) const { return m_toOxide[size_t(constituent)]; }
    double feO() const { return m_feO; }
    double fe2O3() const { return m_fe2O3; }
    double mgO() const { return m_mgO; }
    // FeO -> Fe2O3 by mass, iron conserved: M(Fe2O3) / (2 M(FeO)).
    double feOToFe2O3() const { return m_fe2O3 / (2 * m_feO); }

private:
    QString m_weights;
    std::vector<double> m_molarMass, m_cations, m_oxygens, m_toFe2O3, m_toOxide;
    std::vector<QString> m_cation;
    double m_feO = 0, m_fe2O3 = 0, m_mgO = 0;
};

// All the iron of a row as Fe2O3, and where it came from.
struct QELCNV_CORE_EXPORT TotalIron {
    enum class Source : quint8 { None, Total, Pair };
    Source source = Source::None;
    double fe2O3T = NoValue;
    qsizetype constituent = -1; // Total: the column taken
    // "Fe2O3T", "FeOT", "FeO + Fe2O3", "FeO", "Fe2O3"; empty for None.
    QString from;
};

// Total iron split into FeO and Fe2O3.
struct QELCNV_CORE_EXPORT SplitIron {
    double feO = NoValue;
    double fe2O3 = NoValue;
    double ratio = NoValue; // FeO/(FeO+Fe2O3) by mass
};

/*!
 * What a recalculation of one row answers; values the row does not reach are
 * NaN and the findings say why (their position -1, field the header of the
 * cell they are about, or empty for the row). Per output oxide
 * (oxideNames()): the split analysis, renormalised when anhydrous; molecular
 * proportions (mol per 100 g), mol %, cation proportions and fractions.
 */
struct QELCNV_CORE_EXPORT Recalculated {
    TotalIron iron;
    SplitIron split;
    double analyticalTotal = NoValue;   // every constituent given, volatiles included
    double volatileFreeTotal = NoValue; // after the split, before renormalising
    // Per output oxide; NaN for an oxide the row does not give.
    std::vector<double> oxides, moles, molPercent, cationMoles, cationFractions;
    double oxygen = NoValue; // oxygen proportion, mol per 100 g
    double mgNumber = NoValue;
    QList<Finding> findings;
    QString rule;    // the split rule in words
    QString weights; // the weight table's name

    bool recalculated = false; // false: an error among the findings, and the row's columns stay empty
};

/*!
 * The recalculation of whole-rock analyses of one layout: the steps as
 * functions of a row's analysis, each in double precision, and the whole.
 * One per thread (it holds no engine, only the masses).
 *
 * Example: layout {"SiO2 %", "Fe2O3T %", "MgO %"}, Le Maitre volcanic:
 * totalIron() takes Fe2O3T, splitIron() splits it by 0.93 − 0.0042·SiO2,
 * renormalised() scales FeO, Fe2O3, SiO2 and MgO to 100.
 */
class QELCNV_CORE_EXPORT Recalculation {
public:
    Recalculation(const RockLayout &layout, const RecalcSettings &settings);

    const RockLayout &layout() const { return m_layout; }
    const RecalcSettings &settings() const { return m_settings; }
    const RockMasses &masses() const { return m_masses; }
    // The oxides of the answer in order: the layout's non-volatile oxides with
    // Fe2O3 and FeO in the place of its first iron column.
    const QStringList &oxideNames() const { return m_oxideNames; }

    // A total column that holds an amount wins (Fe2O3T before FeOT before
    // others, then column order); else FeO × M(Fe2O3)/(2 M(FeO)) + Fe2O3,
    // a missing part adding nothing.
    TotalIron totalIron(const RockAnalysis &analysis, QList<Finding> &findings) const;
    SplitIron splitIron(const RockAnalysis &analysis, const TotalIron &iron, QList<Finding> &findings) const;
    // Every step the settings ask for.
    Recalculated recalculate(const RockAnalysis &analysis) const;

private:
    double leMaitreRatio(const RockAnalysis &analysis, QList<Finding> &findings) const;
    bool needAmounts(const RockAnalysis &analysis, QList<Finding> &findings) const;
    void splitAnalysis(const RockAnalysis &analysis, Recalculated &out) const;
    double analyticalTotal(const RockAnalysis &analysis, Recalculated &out) const;
    void proportions(Recalculated &out) const;
    void magnesiumNumber(Recalculated &out) const;
    qsizetype find(const QString &oxide) const;

    RockLayout m_layout;
    RecalcSettings m_settings;
    RockMasses m_masses;
    QString m_rule; // the split rule in words, shared by every answer
    QStringList m_oxideNames;
    std::vector<qsizetype> m_oxideOf; // per output oxide: its constituent, -1 for Fe2O3 and FeO
    std::vector<double> m_oxideMass, m_oxideCations, m_oxideOxygens;
    qsizetype m_feOAt = -1, m_fe2O3At = -1, m_mgOAt = -1; // places in oxideNames()
    qsizetype m_silica = -1, m_soda = -1, m_potash = -1;  // constituents
};

/*!
 * The columns a recalculation appends to a table, named after what they hold:
 *   "Iron from"                       the iron columns the total came from ("Fe2O3T", "FeO + Fe2O3")
 *   "Fe2O3T % calc"                   all the iron as Fe2O3, wt %
 *   "FeO/(FeO+Fe2O3)"                 the mass ratio of the split
 *   "Total % analysed", "Total % volatile-free"   (anhydrous) the sums before renormalising
 *   "<oxide> % adj"                   (anhydrous) the split analysis at 100 %; without
 *                                     anhydrous "<oxide> % split", the split analysis as given
 *   "<oxide> mol/100 g", "<oxide> mol %"   (molecular)
 *   "<cation> cat/100 g", "<cation> cat", "O mol/100 g"   (cations: proportions, fractions, oxygen)
 *   "Mg#"                             (Mg number)
 * The first column holds a text, the others numbers; a row not recalculated
 * leaves them all empty.
 */
QELCNV_CORE_EXPORT QStringList recalcColumnNames(const Recalculation &recalculation);
// The numbers of the columns after "Iron from", in order (NaN: an empty cell).
QELCNV_CORE_EXPORT void recalcColumnValues(const Recalculation &recalculation, const Recalculated &row,
                                           std::vector<double> &values);
// One table row as every front end appends it: its cells (one per column of
// RockLayout::columns(), in that order) read into `scratch` and recalculated;
// `values` becomes the numbers of the columns after "Iron from".
QELCNV_CORE_EXPORT Recalculated recalculateRow(const Recalculation &recalculation, const TableCell *cells,
                                               const AmountReader &reader, RockAnalysis &scratch,
                                               std::vector<double> &values);

} // namespace QelCnv
