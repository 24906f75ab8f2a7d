#pragma once

#include <QelCnv/CellAmount.h>
#include <QelCnv/Constants.h>
#include <QelCnv/CoreExport.h>
#include <QelCnv/Finding.h>
#include <QelCnv/TablePlan.h>

#include <QLocale>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QelCnv {

// What a cell below a detection limit ("<0.01") becomes: the converted limit
// with its mark ("<69.94"), half the limit, zero, the limit as a plain
// number, or an empty cell.
enum class BelowLimit { Keep, Half, Zero, Limit, Empty };

// What the choice makes of "<x" and "n.d." cells, for the rules a run reports:
// BelowLimit::Half -> "\"<x\" as x/2, \"n.d.\" as written".
QELCNV_CORE_EXPORT QString belowLimitRule(BelowLimit choice);

// How the cells of a table are converted.
struct QELCNV_CORE_EXPORT CellSettings {
    QString weights = QLatin1String(BuiltInAtomicWeights); // the atomic weight table
    QVariantMap oxides;                                    // symbol -> oxide formula, as Engine::setOxides takes it
    // Nothing: the amount times the engine's factor, rounded to single
    // precision; else what Convert2 answers with these digits (AutomaticDigits:
    // chosen from the cell as written), its decimal separator the table's.
    std::optional<qint16> digits;
    QLocale locale = QLocale::c(); // cells are read and written in its number format
    BelowLimit belowLimit = BelowLimit::Keep;
    bool negativeAsLimit = false; // "-0.01" is read as "<0.01"
};

// One cell a row gives for a source column: a text, or a number (a numeric
// column of a data frame; NaN is an empty cell).
struct TableCell {
    std::string_view text;
    double number = 0;
    bool isNumber = false;

    static TableCell ofText(std::string_view text) { return {text, 0, false}; }
    static TableCell ofNumber(double number) { return {{}, number, true}; }
};

// What one target cell of a row became.
struct QELCNV_CORE_EXPORT ConvertedCell {
    enum class Outcome : quint8 {
        Converted,   // a number ("-" counted as negative as well)
        Qualified,   // a limit or range with its mark, or "not detected"
        NotAnalysed, // no source holds an amount: an empty cell, no error
        Failed,      // an error: the cell is left empty and `column` names its source
    };
    Outcome outcome = Outcome::NotAnalysed;
    bool negative = false;
    // The target cell keeps a mark: a limit or range, or "not detected" copied.
    bool marked = false;
    // Converted: the amount; Qualified: the converted limit (NaN for "not
    // detected"). Without digits the product in double precision (the text
    // is its single-precision rounding), with digits Convert2's answer.
    double value = 0;
    qsizetype column = -1; // the column it came from (an iron sum: its first), or that failed
};

// Counts of what a target's cells became, for the summary of a run.
struct QELCNV_CORE_EXPORT TargetTally {
    qint64 rows = 0;
    qint64 converted = 0;
    qint64 qualified = 0;
    qint64 negative = 0; // converted cells below zero, counted among the converted as well
    qint64 failed = 0;
    qint64 notAnalysed = 0;
    qint64 reported = 0; // rows with findings, where a row is one analysis (recalc, norm, mineral)

    void add(const ConvertedCell &cell);
    TargetTally &operator+=(const TargetTally &other);
    // "Fe ppm: 4 rows, 2 converted, 1 qualified, 0 negative, 1 failed, 0 not analysed".
    QString summary(const QString &target) const;
    // Where each row is one analysis, converted or failed as a whole, in the words
    // of the command: "norm: 4 rows, 3 normed, 1 not normed, 2 with findings".
    QString rowSummary(const QString &command, const QString &done, const QString &undone) const;
};

/*!
 * Converts the cells of one row into every target of a plan, with an engine
 * of its own: one converter per thread. The row's cells are given for the
 * plan's source columns, in the order of TablePlan::sourceColumns().
 *
 * A row takes the first source that holds an amount. A number converts to the
 * amount times the engine's factor; a qualified cell converts with its limit
 * and keeps its mark ("<0.01" Fe2O3 % -> "<69.94" Fe ppm; "n.d." is copied);
 * an iron sum adds the converted FeO and Fe2O3 (a limit in either makes the
 * sum a limit: FeO "<0.1" with Fe2O3 5 is "<" their sum; a part not detected
 * adds nothing; a limit that BelowLimit::Empty empties empties the sum; a
 * limit below and a range above fail). A cell that is no number fails, and so
 * does a row whose first source holding anything holds no number.
 *
 * Example: plan "Fe ppm" from "Fe2O3 %"; convert(0, {"<0.01"}, &out) -> Qualified, out "<69.94255".
 */
class QELCNV_CORE_EXPORT CellConverter {
public:
    // Refused tables throw QelCnv::Error InvalidArgument, as Engine does.
    CellConverter(const TablePlan &plan, const CellSettings &settings);
    ~CellConverter();
    CellConverter(const CellConverter &) = delete;
    CellConverter &operator=(const CellConverter &) = delete;

    // Converts target `target` of a row (`cells` for the plan's sourceColumns()); appends
    // the cell's text to `out` unless it is null (empty for NotAnalysed and Failed).
    ConvertedCell convert(qsizetype target, const TableCell *cells, std::string *out);

    // Why target `target` of a row failed: a finding about its failing cell
    // ("not-a-number", "out-of-range", "mixed-limits"), field "inputValue",
    // its span the cell's text. Nothing when the target does not fail.
    std::optional<Finding> failure(qsizetype target, const TableCell *cells);

    const AmountReader &reader() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace QelCnv
