#pragma once

#include "../common/NumberText.h"

#include <QList>
#include <QString>

namespace QelCnv {

class CompoundSolver;

// A formula as the compound solver read it, element basis.
struct ParsedFormula {
    QList<QString> elements;
    QList<qint16> elementSlots;
    QList<float> atoms;
    QList<float> atomicPercent;
    QList<float> weightPercent;
    float molarMass = 0;
    bool error = false;

    // The number of listed elements; reading it before the solver created
    // the lists (a refused formula) is a subscript error.
    qsizetype upperBound() const;
};

// Reads a formula into `parsed`, reusing its lists' storage; a refused
// formula leaves the lists empty (not created).
void parseFormula(CompoundSolver &solver, QStringView formula, ParsedFormula &parsed);

// Working lists of one conversion, kept between calls for their storage.
struct FormulaPair {
    ParsedFormula from;
    ParsedFormula to;
};

enum class OxygenRule {
    Never,        // oxygen is never the common element
    SingleOutput, // oxygen is, when the output formula lists exactly one element
};

// Indices (from 1) of the common element in input and output: the lowest slot
// that both list, oxygen as the rule says; nothing when none.
struct CommonElement {
    qsizetype input = 0;
    qsizetype output = 0;
};
bool findCommonElement(const ParsedFormula &input, const ParsedFormula &output, OxygenRule rule, CommonElement &common);

// The mass of the output substance per mass of input substance that holds as
// much of the common element: Mout * (Ain / Aout) / Min, the ratio and the
// factor each rounded to single. Example: "Fe" -> "Fe2O3" 1.429745.
float formulaFactor(const ParsedFormula &input, const ParsedFormula &output, const CommonElement &common);

/*!
 * Writes the amount text times the factor to `output`, rounded to `digits`
 * decimals as roundToDigits() (AutomaticDigits.h) rounds the product's "%.15G" text (-999:
 * automatic, written back). With the decimals given only the value of that
 * text counts, so none is written. Throws when the amount is no number or
 * the product is not finite; `output` is then kept.
 */
void writeConvertedAmount(const NumberText::Format &format, const QString &amount, double factor, QString &output,
                          qint16 &digits);

// What Convert writes for an element's weight percentage converted with
// `factor` into its oxide's, with 5 decimals, read back as a single. Throws
// where that conversion leaves no number to read.
float convertedPercent(float percent, float factor);

/*!
 * Converts an amount of one formula into the amount of another that holds as
 * much of their common element (the lowest slot both list, never oxygen),
 * rounded to `Digits` decimals (-999: automatic, written back). A conversion
 * that cannot be made leaves OutputValue as it was; never throws.
 * Example: "Fe", "10", "Fe2O3", digits 2 -> "14.3".
 */
void convertBetweenFormulas(CompoundSolver &solver, FormulaPair &work, const QString &InputElement,
                            const QString &InputValue, const QString &OutputElement, QString &OutputValue,
                            qint16 &Digits);

} // namespace QelCnv
