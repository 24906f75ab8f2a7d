#include "UnitConversion.h"

#include "FormatSplitting.h"
#include "FormulaConversion.h"
#include "UnitTable.h"

#include "../common/Checked.h"

namespace QelCnv::Reference {

FormulaAndUnit splitFormat(const QString &format, const QString &separator, const UnitTable &units,
                           MissingSuffix missing)
{
    if (separator == QLatin1String("?"))
        return splitBySuffix(format, missing);
    return splitAtSeparator(format, separator, units);
}

std::optional<float> combinedFactor(CompoundSolver &solver, FormulaPair &work, const UnitTable &units,
                                    const QString &separator, const QString &InputFormat, const QString &OutputFormat)
{
    const FormulaAndUnit input = splitFormat(InputFormat, separator, units, MissingSuffix::EmptyFormula);
    const FormulaAndUnit output = splitFormat(OutputFormat, separator, units, MissingSuffix::WholeText);
    const int inputUnit = units.indexOf(input.unit);
    const int outputUnit = units.indexOf(output.unit);
    if (input.formula.isEmpty() || output.formula.isEmpty())
        return std::nullopt;
    parseFormula(solver, input.formula, work.from);
    parseFormula(solver, output.formula, work.to);
    CommonElement common;
    if (!findCommonElement(work.from, work.to, OxygenRule::SingleOutput, common))
        return std::nullopt;
    const float factor = formulaFactor(work.from, work.to, common);
    return Checked::toSingle(Checked::divide(double(factor) * units.factor(outputUnit), units.factor(inputUnit)));
}

bool convertWithUnits(CompoundSolver &solver, FormulaPair &work, const UnitTable &units, const QString &separator,
                      const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                      QString &OutputValue, qint16 &Digits)
{
    try {
        OutputValue = QStringLiteral("0");
        const std::optional<float> combined = combinedFactor(solver, work, units, separator, InputFormat, OutputFormat);
        if (!combined)
            return false;
        const NumberText::Format format = NumberText::Format::regional();
        OutputValue = multipliedText(format, InputValue, *combined);
        roundToDigits(format, InputValue, OutputValue, Digits);
        return true;
    } catch (const Error &) {
        // A conversion that cannot be made keeps what the outputs hold.
        return false;
    }
}

} // namespace QelCnv::Reference
