#include "ReferenceEngine.h"

#include "conversion/UnitConversion.h"

namespace QelCnv::Reference {

Engine::Engine() : m_solver(m_elements, m_report)
{
    m_elements.load();
    m_solver.setConverter(this);
}

void Engine::SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                           QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc, qint16 WtAsOx,
                           float &MolecularMass, bool &ErrorInFormula)
{
    m_solver.SolveCompound(Compound, Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc, WtAsOx, MolecularMass,
                           ErrorInFormula);
}

void Engine::Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                     QString &OutputValue, qint16 &Digits)
{
    convertBetweenFormulas(m_solver, m_convertWork, InputElement, InputValue, OutputElement, OutputValue, Digits);
}

void Engine::Convert2(const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                      QString &OutputValue, qint16 &Digits)
{
    convertWithUnits(m_solver, m_convert2Work, m_units, m_separator, InputFormat, InputValue, OutputFormat, OutputValue,
                     Digits);
}

} // namespace QelCnv::Reference
