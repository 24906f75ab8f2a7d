#include <QelCnv/Qel_Converter.h>

#include "ConverterForm.h"

#include <QResizeEvent>
#include <QThread>

namespace QelCnv {

Qel_Converter::Qel_Converter(QWidget *parent)
    : MetaObjectMembers(parent)
    , m_form(std::make_unique<ConverterForm>(*this))
{
    // Findings travel through queued calls and QVariants by name too.
    qRegisterMetaType<Finding>();
    qRegisterMetaType<QList<Finding>>();
    resize(sizeHint());
}

Qel_Converter::~Qel_Converter() = default;

void Qel_Converter::SolveComplex(const QString &ComplexCompound, qint16 &NumberOfCompounds, qint16 &GetCompoundNo,
                                 QString &SimpleCompound)
{
    requireOwnThread(__func__);
    m_form->engine().SolveComplex(ComplexCompound, NumberOfCompounds, GetCompoundNo, SimpleCompound);
}

bool Qel_Converter::IsCompound(const QString &Compound)
{
    requireOwnThread(__func__);
    return m_form->engine().IsCompound(Compound);
}

void Qel_Converter::SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                                  QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc,
                                  qint16 WtAsOx, float &MolecularMass, bool &ErrorInFormula)
{
    requireOwnThread(__func__);
    m_form->engine().SolveCompound(Compound, Elements, iElements, sNoOfAtoms, AtomicPerc, WtPerc, WtAsOx, MolecularMass,
                            ErrorInFormula);
}

void Qel_Converter::Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                            QString &OutputValue, qint16 &Digits)
{
    requireOwnThread(__func__);
    m_form->engine().Convert(InputElement, InputValue, OutputElement, OutputValue, Digits);
}

void Qel_Converter::Strip(const QString &InputFormula, bool UnitRequired, qint16 SeparatorMaxLen,
                          QString &ElementPart, QString &Separator, QString &Unit, qint16 &iElement, QString &Element,
                          qint16 &EOForm, qint16 &iUnit, float &MolecularMass, float &Atoms)
{
    requireOwnThread(__func__);
    m_form->engine().Strip(InputFormula, UnitRequired, SeparatorMaxLen, ElementPart, Separator, Unit, iElement, Element,
                    EOForm, iUnit, MolecularMass, Atoms);
}

QString Qel_Converter::GetStandardFormat(const QString &Element)
{
    requireOwnThread(__func__);
    return m_form->engine().GetStandardFormat(Element);
}

void Qel_Converter::setStandardFormat(const QString &value)
{
    requireOwnThread(__func__);
    m_form->engine().setStandardFormat(value);
}

bool Qel_Converter::ShowOutput() const
{
    requireOwnThread(__func__);
    return m_form->engine().ShowOutput();
}

void Qel_Converter::setShowOutput(bool value)
{
    requireOwnThread(__func__);
    m_form->engine().setShowOutput(value);
}

void Qel_Converter::Convert2(const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                             QString &OutputValue, qint16 &Digits)
{
    requireOwnThread(__func__);
    m_form->engine().Convert2(InputFormat, InputValue, OutputFormat, OutputValue, Digits);
}

QString Qel_Converter::Separator() const
{
    requireOwnThread(__func__);
    return m_form->engine().Separator();
}

void Qel_Converter::setSeparator(const QString &value)
{
    requireOwnThread(__func__);
    m_form->engine().setSeparator(value);
}

void Qel_Converter::GetElementArray()
{
    requireOwnThread(__func__);
    m_form->engine().GetElementArray();
}

qint16 Qel_Converter::Mode() const
{
    requireOwnThread(__func__);
    return m_form->mode();
}

void Qel_Converter::setMode(qint16 value)
{
    requireOwnThread(__func__);
    m_form->setMode(value);
}

QVariant Qel_Converter::Round(const QVariant &luku, qint16 desim)
{
    requireOwnThread(__func__);
    return m_form->engine().Round(luku, desim);
}

void Qel_Converter::Copy()
{
    requireOwnThread(__func__);
    m_form->Copy();
}

void Qel_Converter::Calculate()
{
    requireOwnThread(__func__);
    m_form->Calculate();
}

void Qel_Converter::SetData(const QString &Formula)
{
    requireOwnThread(__func__);
    m_form->SetData(Formula);
}

bool Qel_Converter::IsInCompound(const QString &Element, const QString &Compound)
{
    requireOwnThread(__func__);
    return m_form->engine().IsInCompound(Element, Compound);
}

QString Qel_Converter::reportText() const
{
    requireOwnThread(__func__);
    return m_form->reportText();
}

QList<Finding> Qel_Converter::CheckFormula(const QString &formula)
{
    requireOwnThread(__func__);
    return m_form->engine().CheckFormula(formula);
}

QList<Finding> Qel_Converter::CheckConversion(const QString &inputFormat, const QString &inputValue,
                                              const QString &outputFormat)
{
    requireOwnThread(__func__);
    return m_form->engine().CheckConversion(inputFormat, inputValue, outputFormat);
}

void Qel_Converter::requireOwnThread(const char *member) const
{
    if (!m_form->onOwnThread()) {
        throw Error(Error::Code::WrongThread,
                    QStringLiteral("QelCnv::Qel_Converter::%1 called from a thread other than the GUI thread; "
                                   "the control is GUI-thread only")
                        .arg(QLatin1String(member)));
    }
}

QSize Qel_Converter::sizeHint() const
{
    const TwipSize size = ConverterForm::kInitialSize;
    return {twipsToPixels(size.width, logicalDpiX()), twipsToPixels(size.height, logicalDpiY())};
}

void Qel_Converter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_form->UserControl_Resize(
        {pixelsToTwips(event->size().width(), logicalDpiX()), pixelsToTwips(event->size().height(), logicalDpiY())});
}

} // namespace QelCnv
