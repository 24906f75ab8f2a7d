// The control's members reached through the meta-object system: each calls
// the throwing member of Qel_Converter and answers its failure in band.
#include <QelCnv/MetaObjectMembers.h>

#include "ConverterForm.h"
#include "MetaCallGuard.h"

#include "automation/ArgumentCoercion.h"

#include <QelCnv/Constants.h>
#include <QelCnv/Qel_Converter.h>

namespace QelCnv {

namespace {

// The in-band answer of a member that returns a value: the value it already holds.
void keepAnswer(const Error &) {}

// A property write that failed changes nothing and says so.
InBandAnswer refusedWrite(const char *property)
{
    return [property](const Error &error) {
        qWarning("QelCnv::Qel_Converter: %s not written: %s", property, error.what());
    };
}

} // namespace

MetaObjectMembers::MetaObjectMembers(QWidget *parent) : QWidget(parent) {}

Qel_Converter &MetaObjectMembers::control() { return static_cast<Qel_Converter &>(*this); }

const Qel_Converter &MetaObjectMembers::control() const { return static_cast<const Qel_Converter &>(*this); }

void MetaObjectMembers::showFailure(const Error &error) { control().m_form->showFailure(error.message()); }

QVariant MetaObjectMembers::modeProperty() const
{
    return answerMetaCall(
        *this, [&] { return QVariant::fromValue(control().Mode()); }, [] { return QVariant(); }, keepAnswer);
}

// The value is taken as the late-bound interface takes an Integer, so that a
// value out of the 16-bit range is refused instead of wrapping.
void MetaObjectMembers::setModeProperty(const QVariant &value)
{
    guardMetaCall(
        *this, [&] { control().setMode(Automation::coerce(value, Automation::ValueType::Integer).value<qint16>()); },
        refusedWrite("Mode"));
}

// Each member of the list in ControlMembers.h calls the throwing member of
// Qel_Converter and answers a failure as its row says.
#define QELCNV_IN_BAND_Keep(member) keepAnswer
#define QELCNV_IN_BAND_Refuse(member) refusedWrite(member)
#define QELCNV_IN_BAND_Status(member) [this](const Error &error) { showFailure(error); }
#define QELCNV_DEFINE_INVOKABLE(Result, Name, Parameters, Arguments, Const, Target, Fallback, OnFailure)               \
    Result MetaObjectMembers::Name Parameters                                                                          \
    {                                                                                                                  \
        return answerMetaCall(                                                                                         \
            *this, [&] { return control().Name Arguments; }, [] { return Result Fallback; },                           \
            QELCNV_IN_BAND_##OnFailure(#Name));                                                                        \
    }
#define QELCNV_DEFINE_WRITE_ONLY(Type, Name, SetterParameter, Target)                                                  \
    void MetaObjectMembers::set##Name##Property(SetterParameter value)                                                 \
    {                                                                                                                  \
        guardMetaCall(                                                                                                 \
            *this, [&] { control().set##Name(value); }, refusedWrite(#Name));                                          \
    }
#define QELCNV_DEFINE_PROPERTY(Type, Name, SetterParameter, Target)                                                    \
    Type MetaObjectMembers::Name##Property() const                                                                     \
    {                                                                                                                  \
        return answerMetaCall(                                                                                         \
            *this, [&] { return control().Name(); }, [] { return Type(); }, keepAnswer);                               \
    }                                                                                                                  \
    QELCNV_DEFINE_WRITE_ONLY(Type, Name, SetterParameter, Target)

QELCNV_CONTROL_MEMBERS(QELCNV_NO_MEMBER, QELCNV_DEFINE_INVOKABLE, QELCNV_DEFINE_PROPERTY, QELCNV_DEFINE_WRITE_ONLY)

} // namespace QelCnv
