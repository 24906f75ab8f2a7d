#include "ConversionCheck.h"

#include "AmountCheck.h"
#include "FormulaConversion.h"
#include "UnitConversion.h"
#include "UnitTable.h"

#include "../common/FindingList.h"
#include "../common/NumberText.h"
#include "../elements/ElementData.h"
#include "../formula/CompoundSolver.h"

#include <QelCnv/CellAmount.h>
#include <QelCnv/Constants.h>
#include <QelCnv/Error.h>
#include <QelCnv/FindingCodes.h>

#include <cmath>
#include <limits>

namespace QelCnv {

namespace {

Finding finding(Finding::Severity severity, const char *code, qsizetype position, qsizetype length,
                const QString &message, const char *field)
{
    return {severity, QLatin1String(code), position, length, message, QLatin1String(field)};
}

// One side of the request: its format, field name and how the conversion split it.
struct Side {
    const QString &format;
    const char *field;
    FormulaAndUnit split;
    bool suffixMode;

    // The formula stands at the start of the format; by suffix, behind the blanks trimmed off.
    qsizetype formulaPosition() const
    {
        qsizetype blanks = 0;
        while (suffixMode && blanks < format.size() && format[blanks] == QLatin1Char(' '))
            ++blanks;
        return blanks;
    }
    qsizetype unitPosition() const
    {
        const qsizetype offset = split.unit.constData() - format.constData();
        return offset >= 0 && offset <= format.size() ? offset : format.size();
    }
};

class ConversionCheck {
public:
    ConversionCheck(CompoundSolver &solver, const UnitTable &units, const QString &separator)
        : m_solver(solver), m_units(units), m_separator(separator)
    {
    }

    QList<Finding> run(const QString &inputFormat, const QString &inputValue, const QString &outputFormat,
                       qint16 digits);

private:
    void checkFormat(const Side &side);
    void checkFormula(const Side &side);
    void checkValue(const QString &value);
    void checkCommonElement(const Side &input, const Side &output);
    void emptyFormula(const Side &side);
    void checkRange(const QString &inputFormat, const QString &inputValue, const QString &outputFormat, bool converted,
                    const QString &outputValue, qint16 digits);

    CompoundSolver &m_solver;
    const UnitTable &m_units;
    const QString &m_separator;
    QList<Finding> m_findings;
    FormulaPair m_work;
};

QList<Finding> ConversionCheck::run(const QString &inputFormat, const QString &inputValue, const QString &outputFormat,
                                    qint16 digitsAsked)
{
    const ReportsPaused paused(m_solver);
    const bool suffixMode = m_separator == QLatin1String("?");
    const Side input{inputFormat, "inputFormat",
                     splitFormat(inputFormat, m_separator, m_units, MissingSuffix::EmptyFormula), suffixMode};
    const Side output{outputFormat, "outputFormat",
                      splitFormat(outputFormat, m_separator, m_units, MissingSuffix::WholeText), suffixMode};
    checkFormat(input);
    checkFormat(output);
    checkValue(inputValue);
    m_findings.append(amountWarnings(inputValue, input.split.unit, m_units));

    // The conversion itself judges, and its reading of both formulas serves the common element's check.
    QString outputValue;
    qint16 digits = digitsAsked;
    const bool converted = convertWithUnits(m_solver, m_work, m_units, m_separator, inputFormat, inputValue,
                                            outputFormat, outputValue, digits);
    if (!input.split.formula.isEmpty() && !output.split.formula.isEmpty() && !hasError(m_findings))
        checkCommonElement(input, output);
    if (!hasError(m_findings))
        checkRange(inputFormat, inputValue, outputFormat, converted, outputValue, digitsAsked);
    // A failure the steps above did not explain still gets a finding.
    if (!converted && !hasError(m_findings))
        m_findings.append(finding(Finding::Severity::Error, FindingCode::NotConverted, -1, 0,
                                  QStringLiteral("The amount cannot be converted."), ""));
    sortFindings(m_findings);
    return m_findings;
}

void ConversionCheck::checkFormat(const Side &side)
{
    if (side.split.formula.isEmpty()) {
        emptyFormula(side);
        return;
    }
    checkFormula(side);
    if (m_units.contains(side.split.unit))
        return;
    const QString message = side.split.unit.isEmpty()
        ? QStringLiteral("No unit follows %1; percent is used.").arg(quoted(side.split.formula))
        : QStringLiteral("%1 is not a unit (\"%\", \"ppm\", \"ppb\" or \"g/l\"); percent is used.")
              .arg(quoted(side.split.unit));
    m_findings.append(finding(Finding::Severity::Warning, FindingCode::UnknownUnit, side.unitPosition(),
                              side.split.unit.size(), message, side.field));
}

void ConversionCheck::emptyFormula(const Side &side)
{
    QString message;
    qsizetype length = side.format.size();
    if (side.suffixMode) {
        message = QStringLiteral("%1 ends in no unit (\"%\", \"ppm\" or \"ppb\"), so it holds no formula.")
                      .arg(quoted(side.format));
    } else if (m_separator.isEmpty() || !side.format.contains(m_separator)) {
        message = QStringLiteral("%1 holds no separator %2 between formula and unit, so it holds no formula.")
                      .arg(quoted(side.format), quoted(m_separator));
    } else {
        message = QStringLiteral("No formula stands before %1 in %2.").arg(quoted(m_separator), quoted(side.format));
        length = 0;
    }
    m_findings.append(finding(Finding::Severity::Error, FindingCode::EmptyFormula, 0, length, message, side.field));
}

void ConversionCheck::checkFormula(const Side &side)
{
    const qsizetype offset = side.formulaPosition();
    for (Finding f : m_solver.checkFormula(side.split.formula.toString())) {
        if (!f.wholeInput())
            f.position += offset;
        f.field = QLatin1String(side.field);
        m_findings.append(f);
    }
}

// A value that is no number gets the sentence the tables give the cell: a
// detection limit or a mark of a missing value is named as such.
void ConversionCheck::checkValue(const QString &value)
{
    try {
        if (NumberText::parse(value))
            return;
    } catch (const Error &) {
    }
    const std::string cell = value.toStdString();
    const AmountReader reader{QLocale()};
    QString message = reader.describe(cell);
    const CellAmount amount = reader.read(cell);
    if (amount.kind != CellAmount::Kind::NotANumber && !value.trimmed().isEmpty())
        message = message.chopped(1) + QStringLiteral("; only a plain amount converts.");
    m_findings.append(
        finding(Finding::Severity::Error, FindingCode::NotANumber, 0, value.size(), message, "inputValue"));
}

// A sound request whose product leaves the double range, or that single
// precision cannot round to the digits asked for (the answer -999).
void ConversionCheck::checkRange(const QString &inputFormat, const QString &inputValue, const QString &outputFormat,
                                 bool converted, const QString &outputValue, qint16 digits)
{
    if (converted && outputValue != QString::number(RoundingFailed))
        return;
    std::optional<double> amount;
    std::optional<float> factor;
    try {
        amount = NumberText::parse(inputValue);
        factor = combinedFactor(m_solver, m_work, m_units, m_separator, inputFormat, outputFormat);
    } catch (const Error &) {
        return;
    }
    if (!amount || !factor)
        return;
    const double product = *amount * double(*factor);
    if (converted && std::abs(product - RoundingFailed) <= 0.5)
        return; // -999 in earnest
    const QString value = quoted(inputValue);
    QString message;
    if (!std::isfinite(product))
        message = QStringLiteral("%1 converts to a value beyond the range of double precision.").arg(value);
    else if (std::abs(product) > double(std::numeric_limits<float>::max()))
        message =
            QStringLiteral("%1 converts to %2, beyond single precision.").arg(value, NumberText::fromDouble(product));
    else if (digits == AutomaticDigits)
        message = QStringLiteral("%1 converts to %2, which single precision cannot round to the automatic digits.")
                      .arg(value, NumberText::fromDouble(product));
    else
        message = QStringLiteral("%1 converts to %2, which single precision cannot round to %3 decimals.")
                      .arg(value, NumberText::fromDouble(product), QString::number(digits));
    m_findings.append(
        finding(Finding::Severity::Error, FindingCode::OutOfRange, 0, inputValue.size(), message, "inputValue"));
}

// Reads the formulas as the conversion just read them into the working lists.
void ConversionCheck::checkCommonElement(const Side &input, const Side &output)
{
    CommonElement common;
    const QString inputFormula = quoted(input.split.formula);
    const QString outputFormula = quoted(output.split.formula);
    if (!findCommonElement(m_work.from, m_work.to, OxygenRule::SingleOutput, common)) {
        const bool oxygenOnly = m_work.from.upperBound() == 1 && m_work.from.elementSlots[1] == ElementData::kOxygen;
        if (oxygenOnly && m_work.to.elementSlots.contains(qint16(ElementData::kOxygen))) {
            m_findings.append(finding(
                Finding::Severity::Error, FindingCode::OxygenDirection, -1, 0,
                QStringLiteral("Oxygen converts only from an oxide to \"O\" (as \"Fe2O3\" to \"O\"), not from %1 "
                               "to %2.")
                    .arg(inputFormula, outputFormula),
                ""));
            return;
        }
        const bool shareOxygen = m_work.from.elementSlots.contains(qint16(ElementData::kOxygen))
            && m_work.to.elementSlots.contains(qint16(ElementData::kOxygen));
        m_findings.append(finding(Finding::Severity::Error, FindingCode::NoCommonElement, -1, 0,
                                  shareOxygen
                                      ? QStringLiteral("%1 and %2 share no element but oxygen, which does not link two "
                                                       "compounds; nothing can be converted.")
                                            .arg(inputFormula, outputFormula)
                                      : QStringLiteral("%1 and %2 have no element in common; nothing can be converted.")
                                            .arg(inputFormula, outputFormula),
                                  ""));
        return;
    }
    if (m_work.from.molarMass == 0.0f)
        m_findings.append(
            finding(Finding::Severity::Error, FindingCode::ZeroMolarMass, -1, 0,
                    QStringLiteral("%1 has a molar mass of 0; nothing can be converted.").arg(inputFormula), ""));
}

} // namespace

QList<Finding> checkConversion(CompoundSolver &solver, const UnitTable &units, const QString &separator,
                               const QString &inputFormat, const QString &inputValue, const QString &outputFormat,
                               qint16 digits)
{
    return ConversionCheck(solver, units, separator).run(inputFormat, inputValue, outputFormat, digits);
}

} // namespace QelCnv
