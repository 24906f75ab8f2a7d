#pragma once

#include <QelCnv/CallKind.h>
#include <QelCnv/ControlMembers.h>
#include <QelCnv/Error.h>
#include <QelCnv/Export.h>
#include <QelCnv/Finding.h>
#include <QelCnv/Identity.h>
#include <QelCnv/MetaObjectMembers.h>

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace QelCnv {

class ConverterForm;

/*!
 * The chemical composition converter as one embeddable control. It analyses
 * formulas (elements, atom counts, atomic and weight percentages, molar mass,
 * the oxide basis) and converts amounts between formulas and concentration
 * units. Outputs passed by reference keep the caller's values wherever a
 * member does not reach them; a failure that reaches the caller is a
 * QelCnv::Error.
 *
 * Late-bound hosts reach the 20 members of the interface through Invoke()
 * and DispatchIdOf(); Qt, QML and script hosts through the properties and
 * Q_INVOKABLE members of the base class MetaObjectMembers, which never let a
 * QelCnv::Error out (a script error, or an answer in band, instead). The
 * members below, of the same names, throw.
 *
 * Threads: the control is GUI-thread only. Every member called from another
 * thread throws QelCnv::Error WrongThread and does nothing else (through the
 * meta-object system: a qWarning and no effect). For work on other threads,
 * give each thread a QelCnv::Engine of its own.
 */
class QELCNV_EXPORT Qel_Converter : public MetaObjectMembers {
    Q_OBJECT
    Q_CLASSINFO("TypeLibrary", "QelCnv 1.0, locale 0x0409, {140E58AA-CD66-49E1-92C6-716702035752}")
    Q_CLASSINFO("ClassID", "{2AD002F0-4287-4D1D-887C-492F8D0701D7}")
    Q_CLASSINFO("InterfaceID", "{AE648163-46E7-4EAB-B04D-9BB9DDD5D4D7}")
    Q_CLASSINFO("EventsID", "{EF51A729-6034-44BD-86FB-A66494576073}")
public:
    explicit Qel_Converter(QWidget *parent = nullptr);
    ~Qel_Converter() override;

    // The members that hand a call on to the engine or the form, listed once
    // in ControlMembers.h; an engine member does what QelCnv::Engine's member
    // of the same name does (Engine.h).
#define QELCNV_DECLARE_CALL(Result, Name, Parameters, Arguments, Const, Target) Result Name Parameters Const;
#define QELCNV_DECLARE_INVOKABLE(Result, Name, Parameters, Arguments, Const, Target, Fallback, OnFailure)              \
    Result Name Parameters Const;
#define QELCNV_DECLARE_PROPERTY(Type, Name, SetterParameter, Target)                                                   \
    Type Name() const;                                                                                                 \
    void set##Name(SetterParameter value);
#define QELCNV_DECLARE_WRITE_ONLY(Type, Name, SetterParameter, Target) void set##Name(SetterParameter value);
    QELCNV_CONTROL_MEMBERS(QELCNV_DECLARE_CALL, QELCNV_DECLARE_INVOKABLE, QELCNV_DECLARE_PROPERTY,
                           QELCNV_DECLARE_WRITE_ONLY)
#undef QELCNV_DECLARE_CALL
#undef QELCNV_DECLARE_INVOKABLE
#undef QELCNV_DECLARE_PROPERTY
#undef QELCNV_DECLARE_WRITE_ONLY

    // The mode: the panel shown and worked by SetData, Calculate and Copy (1
    // converter, 2 text analysis, 3 grid analysis). Any value is kept; with
    // one outside 1 to 3 they do nothing but Copy's copy of the grid.
    qint16 Mode() const;
    void setMode(qint16 value);

    /*!
     * Calls a member of the interface late-bound, by its dispatch id, as an
     * automation host does: the arguments are converted to the member's
     * parameter types and the by-reference ones written back into `args`.
     * A function's or property's value is the result; methods give an empty
     * QVariant. Throws QelCnv::Error: UnknownMember, WrongCallKind,
     * WrongArgumentCount, TypeMismatch, or the member's own failure (among
     * them WrongThread and InvalidArgument).
     * Example: Invoke(DispatchIdOf("IsCompound"), CallKind::Method, {"H2O"}) -> true.
     */
    QVariant Invoke(qint32 dispatchId, QelCnv::CallKind kind, QVariantList &args);
    // The dispatch id of a member, its name in any case ("convert2"); -1 when unknown.
    static qint32 DispatchIdOf(const QString &memberName);

protected:
    // The designed size, 4095 x 2465 twips at the screen's logical DPI.
    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class MetaObjectMembers;
    // Throws WrongThread, naming the member, when called from a thread other than the control's.
    void requireOwnThread(const char *member) const;

    // The form, its panels and the engine whose reports its text box owns.
    std::unique_ptr<ConverterForm> m_form;
};

} // namespace QelCnv
