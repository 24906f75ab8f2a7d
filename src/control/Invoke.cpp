// The control's late-bound interface: a call by dispatch id with its
// arguments in a list, as automation hosts make it.
#include <QelCnv/Qel_Converter.h>

#include "automation/ArgumentFrame.h"
#include "automation/MemberTable.h"

namespace QelCnv {

using namespace Automation;

namespace {

// Calls the member with the frame's typed arguments; answers the member's value, if any.
QVariant call(Qel_Converter &c, const Member &member, CallKind kind, ArgumentFrame &f)
{
    QVariant result;
    const bool reading = kind == CallKind::PropertyGet;
    switch (member.dispatchId) {
    case DispatchId::SolveComplex: c.SolveComplex(f.string(0), f.integer(1), f.integer(2), f.string(3)); break;
    case DispatchId::IsCompound: result = c.IsCompound(f.string(0)); break;
    case DispatchId::SolveCompound:
        c.SolveCompound(f.string(0), f.strings(1), f.integers(2), f.singles(3), f.singles(4), f.singles(5),
                        f.integer(6), f.single(7), f.boolean(8));
        break;
    case DispatchId::Convert: c.Convert(f.string(0), f.string(1), f.string(2), f.string(3), f.integer(4)); break;
    case DispatchId::Strip:
        c.Strip(f.string(0), f.boolean(1), f.integer(2), f.string(3), f.string(4), f.string(5), f.integer(6),
                f.string(7), f.integer(8), f.integer(9), f.single(10), f.single(11));
        break;
    case DispatchId::GetStandardFormat: result = c.GetStandardFormat(f.string(0)); break;
    case DispatchId::StandardFormat: c.setStandardFormat(f.string(0)); break;
    case DispatchId::ShowOutput: reading ? void(result = c.ShowOutput()) : c.setShowOutput(f.boolean(0)); break;
    case DispatchId::Convert2: c.Convert2(f.string(0), f.string(1), f.string(2), f.string(3), f.integer(4)); break;
    case DispatchId::Separator: reading ? void(result = c.Separator()) : c.setSeparator(f.string(0)); break;
    case DispatchId::GetElementArray: c.GetElementArray(); break;
    case DispatchId::Mode: reading ? void(result = QVariant::fromValue(c.Mode())) : c.setMode(f.integer(0)); break;
    case DispatchId::Round: result = c.Round(f.variant(0), f.integer(1)); break;
    case DispatchId::Copy: c.Copy(); break;
    case DispatchId::Calculate: c.Calculate(); break;
    case DispatchId::SetData: c.SetData(f.string(0)); break;
    case DispatchId::IsInCompound: result = c.IsInCompound(f.string(0), f.string(1)); break;
    }
    return result;
}

} // namespace

qint32 Qel_Converter::DispatchIdOf(const QString &memberName) { return dispatchIdOf(memberName); }

QVariant Qel_Converter::Invoke(qint32 dispatchId, CallKind kind, QVariantList &args)
{
    const Member &member = memberFor(dispatchId, kind);
    ArgumentFrame f(member, args);
    QVariant result;
    try {
        result = call(*this, member, kind, f);
    } catch (const Error &) {
        f.writeBack(args); // what the member wrote before it failed reaches the host too
        throw;
    }
    f.writeBack(args);
    return resultVariant(member.result, result);
}

} // namespace QelCnv
