#pragma once

#include <QelCnv/CoreExport.h>

#include <QString>

#include <optional>

namespace QelCnv {

/*!
 * A column label of a table of results: a formula, one or more blanks, and a
 * unit. The unit is the text after the last run of blanks and must be "%",
 * "ppm", "ppb" or "g/l" (exact case); the formula is the text before it,
 * blanks trimmed, without a trailing total mark "TOT" (any case) or "T":
 * "FeTOT %" is Fe, "FeOT %" FeO, "Fe2O3T %" Fe2O3 in percent.
 * Example: Label::parse("Ba ppm")->format() -> "Ba/ppm".
 */
struct QELCNV_CORE_EXPORT Label {
    QString formula;
    QString unit;

    // Nothing for a text that is no label ("Sample", "Fe2O3", "Fe2O3 PPM").
    static std::optional<Label> parse(const QString &text);
    // The label as a Convert2 format under the separator "/": "Fe2O3/%".
    QString format() const;

    friend bool operator==(const Label &, const Label &) = default;
};

} // namespace QelCnv
