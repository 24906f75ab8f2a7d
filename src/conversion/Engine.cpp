// The engine's formula and conversion members, each working on the engine's
// parts directly; every public member marks its call (EngineGuard).
#include <QelCnv/Engine.h>

#include "ConversionCheck.h"
#include "EngineParts.h"
#include "FormulaConversion.h"
#include "InputSplitting.h"
#include "Rounding.h"
#include "UnitConversion.h"

#include <QelCnv/Checked.h>
#include "../formula/ComplexCompound.h"
#include "../formula/CompoundTests.h"

#include <limits>

namespace QelCnv {

EngineParts::EngineParts(ReportSink *report) : solver(elements, report ? *report : storedReport)
{
    elements.load();
    solver.setConverter(this);
}

float EngineParts::oxidePercent(int slot, float elementPercent)
{
    const std::optional<float> factor = oxideFactors.factor(solver, elements, slot);
    if (!factor)
        Checked::fail(Error::Code::TypeMismatch); // Convert leaves no number to read
    return convertedPercent(elementPercent, *factor);
}

EngineParts &partsOf(Engine &engine) { return *engine.d; }

const EngineParts &partsOf(const Engine &engine) { return *engine.d; }

Engine::Engine() : d(std::make_unique<EngineParts>(nullptr)) {}

Engine::Engine(ReportSink *report) : d(std::make_unique<EngineParts>(report)) {}

Engine::~Engine() = default;

Composition Engine::Analyse(const QString &formula, Basis basis)
{
    const auto entry = d->enter();
    return d->solver.analyse(formula, basis);
}

void Engine::SolveComplex(const QString &ComplexCompound, qint16 &NumberOfCompounds, qint16 &GetCompoundNo,
                          QString &SimpleCompound)
{
    const auto entry = d->enter();
    solveComplex(d->solver, ComplexCompound, NumberOfCompounds, GetCompoundNo, SimpleCompound);
}

bool Engine::IsCompound(const QString &Compound)
{
    const auto entry = d->enter();
    return isCompound(d->elements, Compound);
}

void Engine::SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                           QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc, qint16 WtAsOx,
                           float &MolecularMass, bool &ErrorInFormula)
{
    const auto entry = d->enter();
    d->solver.SolveCompound(Compound, Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc, WtAsOx, MolecularMass,
                            ErrorInFormula);
}

void Engine::Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                     QString &OutputValue, qint16 &Digits)
{
    const auto entry = d->enter();
    convertBetweenFormulas(d->solver, d->convertWork, InputElement, InputValue, OutputElement, OutputValue, Digits);
}

void Engine::Strip(const QString &InputFormula, bool UnitRequired, qint16 SeparatorMaxLen, QString &ElementPart,
                   QString &Separator, QString &Unit, qint16 &iElement, QString &Element, qint16 &EOForm, qint16 &iUnit,
                   float &MolecularMass, float &Atoms)
{
    const auto entry = d->enter();
    splitLabel(d->elements, d->solver, InputFormula, UnitRequired, SeparatorMaxLen,
               {ElementPart, Separator, Unit, iElement, Element, EOForm, iUnit, MolecularMass, Atoms});
}

QString Engine::GetStandardFormat(const QString &)
{
    const auto entry = d->enter();
    return {};
}

void Engine::setStandardFormat(const QString &) { const auto entry = d->enter(); }

bool Engine::ShowOutput() const
{
    const auto entry = d->enter();
    return d->solver.showOutput();
}

void Engine::setShowOutput(bool value)
{
    const auto entry = d->enter();
    d->solver.setShowOutput(value);
}

void Engine::Convert2(const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                      QString &OutputValue, qint16 &Digits)
{
    const auto entry = d->enter();
    convertWithUnits(d->solver, d->convert2Work, d->units, d->separator, InputFormat, InputValue, OutputFormat,
                     OutputValue, Digits);
}

QString Engine::Separator() const
{
    const auto entry = d->enter();
    return d->separator;
}

void Engine::setSeparator(const QString &value)
{
    const auto entry = d->enter();
    d->separator = value;
}

void Engine::GetElementArray() { const auto entry = d->enter(); }

QVariant Engine::Round(const QVariant &luku, qint16 desim)
{
    const auto entry = d->enter();
    return roundValue(luku, desim);
}

bool Engine::IsInCompound(const QString &Element, const QString &Compound)
{
    const auto entry = d->enter();
    return isInCompound(d->solver, Element, Compound);
}

float Engine::ConversionFactor(const QString &inputFormat, const QString &outputFormat)
{
    const auto entry = d->enter();
    const ReportsPaused paused(d->solver);
    try {
        return combinedFactor(d->solver, d->convert2Work, d->units, d->separator, inputFormat, outputFormat)
            .value_or(std::numeric_limits<float>::quiet_NaN());
    } catch (const Error &) {
        return std::numeric_limits<float>::quiet_NaN();
    }
}

QList<Finding> Engine::CheckFormula(const QString &formula)
{
    const auto entry = d->enter();
    return d->solver.checkFormula(formula);
}

QList<Finding> Engine::CheckConversion(const QString &inputFormat, const QString &inputValue,
                                       const QString &outputFormat, qint16 digits)
{
    const auto entry = d->enter();
    return checkConversion(d->solver, d->units, d->separator, inputFormat, inputValue, outputFormat, digits);
}

QString Engine::reportText() const
{
    const auto entry = d->enter();
    return d->storedReport.text();
}

QAbstractItemModel *Engine::elementTable() const { return &d->elementGrid; }

} // namespace QelCnv
