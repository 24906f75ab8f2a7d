#include "FormulaConversion.h"

#include "AutomaticDigits.h"
#include "Rounding.h"

#include <QelCnv/Checked.h>
#include "../common/NumberText.h"
#include "../common/SignificantDigits.h"
#include "../elements/ElementData.h"
#include "../formula/CompoundSolver.h"

#include <QelCnv/Constants.h>

#include <cmath>
#include <optional>

namespace QelCnv {

qsizetype ParsedFormula::upperBound() const
{
    if (elements.isEmpty())
        Checked::fail(Error::Code::SubscriptOutOfRange);
    return elements.size() - 1;
}

void parseFormula(CompoundSolver &solver, QStringView formula, ParsedFormula &parsed)
{
    parsed.elements.clear();
    parsed.elementSlots.clear();
    parsed.atoms.clear();
    parsed.atomicPercent.clear();
    parsed.weightPercent.clear();
    parsed.molarMass = 0;
    solver.SolveCompound(formula, parsed.elements, parsed.elementSlots, parsed.atoms, parsed.atomicPercent,
                         parsed.weightPercent, 0, parsed.molarMass, parsed.error);
}

bool findCommonElement(const ParsedFormula &input, const ParsedFormula &output, OxygenRule rule, CommonElement &common)
{
    const qsizetype inputCount = input.upperBound();
    for (qsizetype i = 1; i <= inputCount; ++i) {
        const qsizetype outputCount = output.upperBound();
        const bool oxygenAllowed = rule == OxygenRule::SingleOutput && outputCount == 1;
        if (input.elementSlots[i] == ElementData::kOxygen && !oxygenAllowed)
            continue;
        for (qsizetype j = 1; j <= outputCount; ++j) {
            if (input.elementSlots[i] == output.elementSlots[j]) {
                common = {i, j};
                return true;
            }
        }
    }
    return false;
}

float formulaFactor(const ParsedFormula &input, const ParsedFormula &output, const CommonElement &common)
{
    const float ratio = Checked::toSingle(Checked::divide(input.atoms[common.input], output.atoms[common.output]));
    return Checked::toSingle(Checked::divide(double(output.molarMass) * double(ratio), input.molarMass));
}

void writeConvertedAmount(const NumberText::Format &format, const QString &amount, double factor, QString &output,
                          qint16 &digits)
{
    const double product = Checked::finite(format.toDouble(amount) * factor);
    if (digits == AutomaticDigits) {
        if (const std::optional<AutomaticRounding> automatic = automaticRounding(format, amount, product)) {
            format.assignSingle(output, automatic->rounded);
            digits = automatic->digits;
            return;
        }
        // The automatic decimals count the characters of the product's text.
        output = format.fromDouble(product);
        roundToDigits(format, amount, output, digits);
        return;
    }
    format.assignSingle(output, roundedProduct(product, digits));
}

float convertedPercent(float percent, float factor)
{
    // The percentage travels as its 7-digit text, the product as its 15-digit text.
    const double product = SignificantDigits::sevenDigitValue(percent) * double(factor);
    if (!std::isfinite(product))
        Checked::fail(Error::Code::TypeMismatch); // the conversion fails and leaves no number
    return Checked::toSingle(SignificantDigits::sevenDigitValue(roundedProduct(product, 5)));
}

void convertBetweenFormulas(CompoundSolver &solver, FormulaPair &work, const QString &InputElement,
                            const QString &InputValue, const QString &OutputElement, QString &OutputValue,
                            qint16 &Digits)
{
    try {
        parseFormula(solver, InputElement, work.from);
        parseFormula(solver, OutputElement, work.to);
        CommonElement common;
        if (!findCommonElement(work.from, work.to, OxygenRule::Never, common))
            return;
        const float factor = formulaFactor(work.from, work.to, common);
        writeConvertedAmount(NumberText::Format::regional(), InputValue, factor, OutputValue, Digits);
    } catch (const Error &) {
        // A conversion that cannot be made keeps what the outputs hold.
    }
}

} // namespace QelCnv
