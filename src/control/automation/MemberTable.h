#pragma once

#include <QelCnv/CallKind.h>

#include <QList>
#include <QString>
#include <QStringView>

namespace QelCnv::Automation {

// The dispatch ids of the interface's members; a property's read and write share one.
namespace DispatchId {
constexpr qint32 Mode = 0x68030000;
constexpr qint32 Separator = 0x68030001;
constexpr qint32 ShowOutput = 0x68030002;
constexpr qint32 StandardFormat = 0x68030003;
constexpr qint32 SolveComplex = 0x6003000D;
constexpr qint32 IsCompound = 0x6003000E;
constexpr qint32 SolveCompound = 0x6003000F;
constexpr qint32 Convert = 0x60030011;
constexpr qint32 Strip = 0x60030012;
constexpr qint32 GetStandardFormat = 0x60030013;
constexpr qint32 Convert2 = 0x60030014;
constexpr qint32 GetElementArray = 0x60030015;
constexpr qint32 Round = 0x60030017;
constexpr qint32 Copy = 0x60030018;
constexpr qint32 Calculate = 0x60030019;
constexpr qint32 SetData = 0x6003001A;
constexpr qint32 IsInCompound = 0x6003001B;
} // namespace DispatchId

// The kinds of values the interface passes.
enum class ValueType {
    None, // no result
    String,
    Integer, // 16-bit signed
    Single,  // 32-bit float
    Boolean,
    Variant,
    StringArray,
    IntegerArray,
    SingleArray,
};

enum class MemberKind { Method, Function, PropertyRead, PropertyWrite };

struct Parameter {
    QString name;
    ValueType type;
    bool byReference;
};

struct Member {
    QString name;
    MemberKind kind;
    QList<Parameter> parameters;
    ValueType result;
    qint32 dispatchId;
};

/*!
 * The members of the control's automation interface, in interface order:
 * SolveComplex (0x6003000D) first, IsInCompound (0x6003001B) last; a
 * property's read and write share one dispatch id.
 */
const QList<Member> &memberTable();

// The dispatch id of a member, its name compared without regard to case; -1 when none.
qint32 dispatchIdOf(QStringView name);

// The member a late-bound call reaches. Throws UnknownMember for an unknown
// id and WrongCallKind when the id has no member of that kind (a function or
// method is called as CallKind::Method).
const Member &memberFor(qint32 dispatchId, CallKind kind);

} // namespace QelCnv::Automation
