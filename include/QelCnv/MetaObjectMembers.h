#pragma once

#include <QelCnv/ControlMembers.h>
#include <QelCnv/Export.h>
#include <QelCnv/Finding.h>

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

namespace QelCnv {

class Error;
class Qel_Converter;

/*!
 * The control's members as Qt's meta-object system reaches them: the
 * properties and Q_INVOKABLE members that Qt, QML and script hosts and
 * queued calls use by name. No exception may cross the meta-object system,
 * so none of them lets a QelCnv::Error out:
 *
 * - When a QJSEngine wraps the control (qjsEngine()) and the call comes from
 *   a script it runs, a failure is a script error of that engine with the
 *   error's message. No error is left pending in an engine that runs no
 *   script (a setProperty() or invokeMethod() from C++, a queued call).
 * - Otherwise the member answers in band, as its row of the list says:
 *   IsCompound and IsInCompound false, GetStandardFormat "" and Oxide "",
 *   Round -999, CheckFormula and CheckConversion no findings; SetData and
 *   Calculate leave the panel as far as they got and show the failure in the
 *   status line of the current mode's panel; a property write and SetOxide
 *   are refused with a qWarning and change nothing.
 * - A call from a thread other than the GUI thread does nothing but a
 *   qWarning (reads answer as above) and touches no engine or widget.
 *
 * The members and properties are those of the list in ControlMembers.h
 * (less the outputs by reference), and Mode.
 *
 * Mode is written as the late-bound interface takes an Integer: a value that
 * does not convert to a 16-bit integer (65537, "three") is refused instead of
 * wrapping, so its property type is QVariant; it reads as a qint16.
 *
 * Qel_Converter, the only class derived from it, hides each member with one
 * of the same name that throws, so C++ callers get the documented
 * QelCnv::Error; a C++ caller who wants the answers above calls through this
 * class. Example: static_cast<MetaObjectMembers &>(c).IsCompound(longText) -> false.
 */
class QELCNV_EXPORT MetaObjectMembers : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant Mode READ modeProperty WRITE setModeProperty)
    // The properties and Q_INVOKABLE members of the list in ControlMembers.h.
#define QELCNV_META_PROPERTY(Type, Name, SetterParameter, Target)                                                      \
    Q_PROPERTY(Type Name READ Name##Property WRITE set##Name##Property)
#define QELCNV_META_WRITE_ONLY(Type, Name, SetterParameter, Target)                                                    \
    Q_PROPERTY(Type Name READ no##Name WRITE set##Name##Property)
    QELCNV_CONTROL_MEMBERS(QELCNV_NO_MEMBER, QELCNV_NO_MEMBER, QELCNV_META_PROPERTY, QELCNV_META_WRITE_ONLY)
public:
#define QELCNV_META_INVOKABLE(Result, Name, Parameters, Arguments, Const, Target, Fallback, OnFailure)                 \
    Q_INVOKABLE Result Name Parameters;
    QELCNV_CONTROL_MEMBERS(QELCNV_NO_MEMBER, QELCNV_META_INVOKABLE, QELCNV_NO_MEMBER, QELCNV_NO_MEMBER)

private:
    friend class Qel_Converter;
    explicit MetaObjectMembers(QWidget *parent);

    QVariant modeProperty() const;
    void setModeProperty(const QVariant &value);
#define QELCNV_META_ACCESSORS(Type, Name, SetterParameter, Target)                                                     \
    Type Name##Property() const;                                                                                       \
    void set##Name##Property(SetterParameter value);
#define QELCNV_META_WRITE_ONLY_ACCESSORS(Type, Name, SetterParameter, Target)                                          \
    Type no##Name() const { return {}; }                                                                               \
    void set##Name##Property(SetterParameter value);
    QELCNV_CONTROL_MEMBERS(QELCNV_NO_MEMBER, QELCNV_NO_MEMBER, QELCNV_META_ACCESSORS, QELCNV_META_WRITE_ONLY_ACCESSORS)
#undef QELCNV_META_PROPERTY
#undef QELCNV_META_WRITE_ONLY
#undef QELCNV_META_INVOKABLE
#undef QELCNV_META_ACCESSORS
#undef QELCNV_META_WRITE_ONLY_ACCESSORS

    Qel_Converter &control();
    const Qel_Converter &control() const;
    // Shows a failure of SetData or Calculate in the status line of the current mode's panel.
    void showFailure(const Error &error);
};

} // namespace QelCnv
