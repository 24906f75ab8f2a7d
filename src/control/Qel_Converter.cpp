#include <QelCnv/Qel_Converter.h>

#include "ConverterForm.h"

#include <QResizeEvent>
#include <QThread>

namespace QelCnv {

Qel_Converter::Qel_Converter(QWidget *parent)
    : MetaObjectMembers(parent), m_form(std::make_unique<ConverterForm>(*this))
{
    // Findings travel through queued calls and QVariants by name too.
    qRegisterMetaType<Finding>();
    qRegisterMetaType<QList<Finding>>();
    resize(sizeHint());
}

Qel_Converter::~Qel_Converter() = default;

// Each member of the list in ControlMembers.h checks the thread, then hands
// the call on to the engine or the form.
#define QELCNV_TARGET_Engine m_form->engine()
#define QELCNV_TARGET_Form (*m_form)
#define QELCNV_DEFINE_CALL(Result, Name, Parameters, Arguments, Const, Target)                                         \
    Result Qel_Converter::Name Parameters Const                                                                        \
    {                                                                                                                  \
        requireOwnThread(__func__);                                                                                    \
        return QELCNV_TARGET_##Target.Name Arguments;                                                                  \
    }
#define QELCNV_DEFINE_INVOKABLE(Result, Name, Parameters, Arguments, Const, Target, Fallback, OnFailure)               \
    QELCNV_DEFINE_CALL(Result, Name, Parameters, Arguments, Const, Target)
#define QELCNV_DEFINE_WRITE_ONLY(Type, Name, SetterParameter, Target)                                                  \
    void Qel_Converter::set##Name(SetterParameter value)                                                               \
    {                                                                                                                  \
        requireOwnThread(__func__);                                                                                    \
        QELCNV_TARGET_##Target.set##Name(value);                                                                       \
    }
#define QELCNV_DEFINE_PROPERTY(Type, Name, SetterParameter, Target)                                                    \
    QELCNV_DEFINE_CALL(Type, Name, (), (), const, Target)                                                              \
    QELCNV_DEFINE_WRITE_ONLY(Type, Name, SetterParameter, Target)

QELCNV_CONTROL_MEMBERS(QELCNV_DEFINE_CALL, QELCNV_DEFINE_INVOKABLE, QELCNV_DEFINE_PROPERTY, QELCNV_DEFINE_WRITE_ONLY)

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
