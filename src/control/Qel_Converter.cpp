#include <QelCnv/Qel_Converter.h>

#include "../conversion/Engine.h"

namespace QelCnv {

Qel_Converter::Qel_Converter(QWidget *parent)
    : QWidget(parent)
    , m_engine(std::make_unique<Engine>())
{
}

Qel_Converter::~Qel_Converter() = default;

void Qel_Converter::SolveComplex(const QString &ComplexCompound, qint16 &NumberOfCompounds, qint16 &GetCompoundNo,
                                 QString &SimpleCompound)
{
    m_engine->SolveComplex(ComplexCompound, NumberOfCompounds, GetCompoundNo, SimpleCompound);
}

bool Qel_Converter::IsCompound(const QString &Compound) { return m_engine->IsCompound(Compound); }

void Qel_Converter::SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                                  QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc,
                                  qint16 WtAsOx, float &MolecularMass, bool &ErrorInFormula)
{
    m_engine->SolveCompound(Compound, Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc, WtAsOx, MolecularMass,
                            ErrorInFormula);
}

void Qel_Converter::Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                            QString &OutputValue, qint16 &Digits)
{
    m_engine->Convert(InputElement, InputValue, OutputElement, OutputValue, Digits);
}

void Qel_Converter::Strip(const QString &InputFormula, bool UnitRequired, qint16 SeparatorMaxLen,
                          QString &ElementPart, QString &Separator, QString &Unit, qint16 &iElement, QString &Element,
                          qint16 &EOForm, qint16 &iUnit, float &MolecularMass, float &Atoms)
{
    m_engine->Strip(InputFormula, UnitRequired, SeparatorMaxLen, ElementPart, Separator, Unit, iElement, Element,
                    EOForm, iUnit, MolecularMass, Atoms);
}

QString Qel_Converter::GetStandardFormat(const QString &Element) { return m_engine->GetStandardFormat(Element); }

void Qel_Converter::setStandardFormat(const QString &value) { m_engine->setStandardFormat(value); }

bool Qel_Converter::ShowOutput() const { return m_engine->ShowOutput(); }

void Qel_Converter::setShowOutput(bool value) { m_engine->setShowOutput(value); }

void Qel_Converter::Convert2(const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                             QString &OutputValue, qint16 &Digits)
{
    m_engine->Convert2(InputFormat, InputValue, OutputFormat, OutputValue, Digits);
}

QString Qel_Converter::Separator() const { return m_engine->Separator(); }

void Qel_Converter::setSeparator(const QString &value) { m_engine->setSeparator(value); }

void Qel_Converter::GetElementArray() { m_engine->GetElementArray(); }

qint16 Qel_Converter::Mode() const { return m_mode; }

void Qel_Converter::setMode(qint16 value) { m_mode = value; }

QVariant Qel_Converter::Round(const QVariant &luku, qint16 desim) { return m_engine->Round(luku, desim); }

// The panels that Copy, Calculate and SetData work come with the control's form.
void Qel_Converter::Copy() {}

void Qel_Converter::Calculate() {}

void Qel_Converter::SetData(const QString &) {}

bool Qel_Converter::IsInCompound(const QString &Element, const QString &Compound)
{
    return m_engine->IsInCompound(Element, Compound);
}

QString Qel_Converter::reportText() const { return m_engine->reportText(); }

} // namespace QelCnv
