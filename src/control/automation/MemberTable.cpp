#include "MemberTable.h"

#include <QelCnv/Error.h>

namespace QelCnv::Automation {

namespace {

using enum ValueType;

Parameter byRef(const char *name, ValueType type) { return {QString::fromLatin1(name), type, true}; }
Parameter byVal(const char *name, ValueType type) { return {QString::fromLatin1(name), type, false}; }

QList<Member> buildTable()
{
    using enum MemberKind;
    // clang-format off
    return {
        {"SolveComplex", Method,
         {byRef("ComplexCompound", String), byRef("NumberOfCompounds", Integer), byRef("GetCompoundNo", Integer),
          byRef("SimpleCompound", String)},
         None, DispatchId::SolveComplex},
        {"IsCompound", Function, {byRef("Compound", String)}, Boolean, DispatchId::IsCompound},
        {"SolveCompound", Method,
         {byRef("Compound", String), byRef("Elements", StringArray), byRef("iElements", IntegerArray),
          byRef("sNoOfAtoms", SingleArray), byRef("AtomicPerc", SingleArray), byRef("WtPerc", SingleArray),
          byRef("WtAsOx", Integer), byRef("MolecularMass", Single), byRef("ErrorInFormula", Boolean)},
         None, DispatchId::SolveCompound},
        {"Convert", Method,
         {byRef("InputElement", String), byRef("InputValue", String), byRef("OutputElement", String),
          byRef("OutputValue", String), byRef("Digits", Integer)},
         None, DispatchId::Convert},
        {"Strip", Method,
         {byRef("InputFormula", String), byRef("UnitRequired", Boolean), byRef("SeparatorMaxLen", Integer),
          byRef("ElementPart", String), byRef("Separator", String), byRef("Unit", String),
          byRef("iElement", Integer), byRef("Element", String), byRef("EOForm", Integer), byRef("iUnit", Integer),
          byRef("MolecularMass", Single), byRef("Atoms", Single)},
         None, DispatchId::Strip},
        {"GetStandardFormat", Function, {byRef("Element", String)}, String, DispatchId::GetStandardFormat},
        {"StandardFormat", PropertyWrite, {byVal("value", String)}, None, DispatchId::StandardFormat},
        {"ShowOutput", PropertyRead, {}, Boolean, DispatchId::ShowOutput},
        {"ShowOutput", PropertyWrite, {byVal("value", Boolean)}, None, DispatchId::ShowOutput},
        {"Convert2", Method,
         {byRef("InputFormat", String), byRef("InputValue", String), byRef("OutputFormat", String),
          byRef("OutputValue", String), byRef("Digits", Integer)},
         None, DispatchId::Convert2},
        {"Separator", PropertyRead, {}, String, DispatchId::Separator},
        {"Separator", PropertyWrite, {byVal("value", String)}, None, DispatchId::Separator},
        {"GetElementArray", Method, {}, None, DispatchId::GetElementArray},
        {"Mode", PropertyRead, {}, Integer, DispatchId::Mode},
        {"Mode", PropertyWrite, {byVal("value", Integer)}, None, DispatchId::Mode},
        {"Round", Function, {byRef("luku", Variant), byRef("desim", Integer)}, Variant, DispatchId::Round},
        {"Copy", Method, {}, None, DispatchId::Copy},
        {"Calculate", Method, {}, None, DispatchId::Calculate},
        {"SetData", Method, {byRef("Formula", String)}, None, DispatchId::SetData},
        {"IsInCompound", Function, {byRef("Element", String), byRef("Compound", String)}, Boolean, DispatchId::IsInCompound},
    };
    // clang-format on
}

bool answers(MemberKind member, CallKind call)
{
    switch (call) {
    case CallKind::Method: return member == MemberKind::Method || member == MemberKind::Function;
    case CallKind::PropertyGet: return member == MemberKind::PropertyRead;
    case CallKind::PropertyPut: return member == MemberKind::PropertyWrite;
    }
    return false;
}

} // namespace

const QList<Member> &memberTable()
{
    static const QList<Member> table = buildTable();
    return table;
}

qint32 dispatchIdOf(QStringView name)
{
    for (const Member &member : memberTable()) {
        if (name.compare(member.name, Qt::CaseInsensitive) == 0)
            return member.dispatchId;
    }
    return -1;
}

const Member &memberFor(qint32 dispatchId, CallKind kind)
{
    bool known = false;
    for (const Member &member : memberTable()) {
        if (member.dispatchId != dispatchId)
            continue;
        known = true;
        if (answers(member.kind, kind))
            return member;
    }
    throw Error(known ? Error::Code::WrongCallKind : Error::Code::UnknownMember);
}

} // namespace QelCnv::Automation
