#include <QelCnv/Error.h>

namespace QelCnv {

Error::Error(Code code, const QString &message)
    : m_code(code)
    , m_message(message.toUtf8())
{
}

const char *Error::what() const noexcept
{
    if (!m_message.isEmpty())
        return m_message.constData();
    switch (m_code) {
    case Code::Overflow: return "Overflow";
    case Code::TypeMismatch: return "Type mismatch";
    case Code::SubscriptOutOfRange: return "Subscript out of range";
    case Code::DivisionByZero: return "Division by zero";
    case Code::UnknownMember: return "Unknown name";
    case Code::WrongArgumentCount: return "Wrong number of arguments";
    case Code::WrongCallKind: return "Wrong kind of call";
    case Code::WrongThread: return "Called from a thread other than the control's";
    case Code::InvalidArgument: return "Invalid argument";
    }
    return "Error";
}

} // namespace QelCnv
