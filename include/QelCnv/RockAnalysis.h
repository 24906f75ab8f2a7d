#pragma once

#include <QelCnv/CellAmount.h>
#include <QelCnv/CellConversion.h>
#include <QelCnv/CoreExport.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace QelCnv {

// What a constituent of a rock analysis is to the recalculation: an oxide, one
// of the two iron oxides, all the iron as one oxide (a total), or a volatile.
enum class RockRole : quint8 { Oxide, FeO, Fe2O3, TotalIron, Volatile };

// One constituent of a rock analysis and where a table gives it.
struct QELCNV_CORE_EXPORT RockConstituent {
    // The oxide as the engine spells it ("SiO2", "Fe2O3" for "FE2O3T"); a
    // volatile that is no formula as its header names it ("LOI").
    QString name;
    RockRole role = RockRole::Oxide;
    double toPercent = 1;  // the factor from the column's unit to wt % (ppm: 0.0001)
    qsizetype column = -1; // the 0-based table column, or -1
    QString header;        // the header cell as written
    // A carried element: the element the column gives ("Ba" of "Ba ppm"),
    // its amount carried as the oxide `name` ("BaO"); empty otherwise.
    QString element;

    // "SiO2 % (column 3)", with the 1-based column number; the name alone without a column.
    QString describe() const;

    friend bool operator==(const RockConstituent &, const RockConstituent &) = default;
};

// The volatiles left out of a volatile-free analysis unless a list is given:
// LOI, H2O, H2O+, H2O-, H2O−, CO2 (names compared without regard to case, "H2OP" and
// "H2OM" for water as well).
QELCNV_CORE_EXPORT QStringList defaultVolatiles();

/*!
 * Which columns of a table make up a rock analysis. A header cell is read as
 * the table rules read it (HeaderReader; headers without a unit as wt % unless
 * another default unit is given): an oxide (a formula of one element and
 * oxygen) in any unit is an oxide of the analysis, its amount carried in wt %
 * ("Cr2O3 ppm" as Cr2O3 %); FeO and Fe2O3 are the iron pair; a total ("FeOT",
 * "Fe2O3T", any iron oxide with the total mark) is total iron; a header whose
 * name (the cell before a unit) or formula is in the list of volatiles is a
 * volatile, in its unit where it is a label ("CO2 ppm"), else as wt % ("LOI"). Every other column (elements in ppm, sample names,
 * sums) is no part of the analysis. Where an oxide has two columns the first
 * counts.
 *
 * Elements are carried along as oxides where `carried` asks for them: "Ba"
 * carries a column "Ba ppm" as the engine's oxide of barium (BaO), "V=V2O3"
 * as the oxide named, and an element without an oxide ("F", "Cl") as itself;
 * its amount joins the oxides in wt % of that oxide.
 *
 * Example: {"Sample", "SIO2", "FE2O3T", "MGO", "LOI", "Ni ppm"} -> SiO2
 * (column 2), total iron as Fe2O3 (column 3), MgO (column 4), LOI (column 5).
 */
struct QELCNV_CORE_EXPORT RockLayout {
    QList<RockConstituent> constituents;
    // Why the table holds no rock analysis (no oxide column, or no iron
    // column): a sentence, and its code FindingCode::NoOxides. Empty when readable.
    QString failure;

    bool readable() const { return failure.isEmpty(); }
    // The table columns of the constituents, in their order: the order a
    // row's cells are handed to RockAnalysis::read().
    std::vector<qsizetype> columns() const;

    static RockLayout read(const QStringList &header, const QStringList &volatiles = defaultVolatiles(),
                           const std::optional<QString> &defaultUnit = QStringLiteral("%"),
                           const QStringList &carried = {});
};

/*!
 * One rock's amounts: per constituent of a layout what its cell holds, the
 * amount in wt % (or the limit of a qualified cell), NaN for an empty cell.
 * A cell that is no plain number keeps the sentence that describes it, for
 * the finding the recalculation makes where it needs that amount.
 */
struct QELCNV_CORE_EXPORT RockAnalysis {
    std::vector<CellAmount::Kind> kinds;
    std::vector<double> percent;
    std::vector<QString> notes; // per constituent: empty, or why its cell is no plain number

    bool holds(qsizetype i) const { return kinds[size_t(i)] != CellAmount::Kind::NotAnalysed; }
    bool isNumber(qsizetype i) const { return kinds[size_t(i)] == CellAmount::Kind::Number; }

    // Reads a row's cells, given for the layout's columns() in that order; a
    // cell below a limit, or not detected, becomes what `belowLimit` makes it
    // (as convert's --below-limit: Keep leaves it, which a recalculation refuses).
    void read(const RockLayout &layout, const TableCell *cells, const AmountReader &reader,
              BelowLimit belowLimit = BelowLimit::Keep);
    // Amounts given in wt % per constituent (NaN: none given).
    static RockAnalysis ofPercent(const std::vector<double> &percent);
};

} // namespace QelCnv
