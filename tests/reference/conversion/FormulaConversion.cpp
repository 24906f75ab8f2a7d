#include "FormulaConversion.h"

#include "Rounding.h"

#include "../common/Checked.h"
#include "../common/NumberText.h"
#include "../elements/ElementData.h"
#include "../formula/CompoundSolver.h"

#include <QelCnv/Constants.h>

#include <algorithm>
#include <charconv>

namespace QelCnv::Reference {

namespace {

// The power of ten of the first significant digit, as the value's fifteen-digit
// text shows it: 0.001234 -> -3, 0.001 -> -3, 12345.6 -> 4. Read from the
// scientific text, so exact powers of ten are never off by one.
int decimalExponent(double value)
{
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
    const char *exponent = std::find(text, written.ptr, 'e') + 1;
    int result = 0;
    std::from_chars(*exponent == '+' ? exponent + 1 : exponent, written.ptr, result);
    return result;
}

bool isDecimalSeparator(const NumberText::Format &format, QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || format.decimalSeparator() == c;
}

// The characters of an amount that stand for digit positions: all of them
// but one decimal separator ("." or "," or the locale's) and the bidi marks,
// which reading skips.
qint16 digitPositions(const NumberText::Format &format, const QString &amount)
{
    qsizetype marks = 0;
    bool hasSeparator = false;
    for (QChar c : amount) {
        marks += NumberText::isBidiMark(c) ? 1 : 0;
        hasSeparator = hasSeparator || isDecimalSeparator(format, c);
    }
    return Checked::toInt16(Checked::toInt16(amount.size()) - marks - (hasSeparator ? 1 : 0));
}

// The position from 1 of the first "." in a number text, else of the first ",",
// else of the locale's decimal separator; 0 when it has none.
qsizetype separatorPosition(const NumberText::Format &format, const QString &text)
{
    for (const QString &separator : {QStringLiteral("."), QStringLiteral(","), format.decimalSeparator()}) {
        if (const qsizetype at = text.indexOf(separator); at >= 0 && !separator.isEmpty())
            return at + 1;
    }
    return 0;
}

} // namespace

qsizetype ParsedFormula::upperBound() const
{
    if (elements.isEmpty())
        Checked::fail(Error::Code::SubscriptOutOfRange);
    return elements.size() - 1;
}

void parseFormula(CompoundSolver &solver, const QString &formula, ParsedFormula &parsed)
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

QString multipliedText(const NumberText::Format &format, const QString &amount, double factor)
{
    return format.fromDouble(Checked::finite(format.toDouble(amount) * factor));
}

void roundToDigits(const NumberText::Format &format, const QString &inputValue, QString &outputValue, qint16 &digits)
{
    if (digits != AutomaticDigits) {
        outputValue = roundedText(roundValue(outputValue, digits, format), format);
        return;
    }
    const qint16 significant = digitPositions(format, inputValue);
    const qsizetype point = separatorPosition(format, outputValue);
    qint16 automatic = Checked::toInt16(point == 0 ? significant - outputValue.size() : significant - point + 1);
    QString rounded = roundedText(roundValue(outputValue, automatic, format), format);
    if (rounded == QLatin1String("0")) {
        // A nonzero value that those decimals would show as 0 gets as many
        // significant digits as the input has instead (at least one).
        const double value = format.toDouble(outputValue);
        if (value != 0.0) {
            automatic = Checked::toInt16(qint64(qMax<qint16>(significant, 1)) - 1 - decimalExponent(value));
            rounded = roundedText(roundValue(outputValue, automatic, format), format);
        }
    }
    digits = automatic;
    outputValue = rounded;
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
        const NumberText::Format format = NumberText::Format::regional();
        OutputValue = multipliedText(format, InputValue, factor);
        roundToDigits(format, InputValue, OutputValue, Digits);
    } catch (const Error &) {
        // A conversion that cannot be made keeps what the outputs hold.
    }
}

} // namespace QelCnv::Reference
