#include <QelCnv/Error.h>

namespace QelCnv {

const char *Error::what() const noexcept
{
    switch (m_code) {
    case Code::Overflow: return "Overflow";
    case Code::TypeMismatch: return "Type mismatch";
    case Code::SubscriptOutOfRange: return "Subscript out of range";
    case Code::DivisionByZero: return "Division by zero";
    case Code::UnknownMember: return "Unknown name";
    case Code::WrongArgumentCount: return "Wrong number of arguments";
    case Code::WrongCallKind: return "Wrong kind of call";
    }
    return "Error";
}

} // namespace QelCnv
