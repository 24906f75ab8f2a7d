#include <QelCnv/Error.h>

namespace QelCnv {

namespace {

const char *nameOf(Error::Code code)
{
    switch (code) {
    case Error::Code::Overflow: return "Overflow";
    case Error::Code::TypeMismatch: return "Type mismatch";
    case Error::Code::SubscriptOutOfRange: return "Subscript out of range";
    case Error::Code::DivisionByZero: return "Division by zero";
    case Error::Code::UnknownMember: return "Unknown name";
    case Error::Code::WrongArgumentCount: return "Wrong number of arguments";
    case Error::Code::WrongCallKind: return "Wrong kind of call";
    case Error::Code::WrongThread: return "Wrong thread";
    case Error::Code::InvalidArgument: return "Invalid argument";
    }
    return "Error";
}

} // namespace

Error::Error(Code code, QString message) : m_code(code), m_message(std::move(message)), m_what(m_message.toUtf8()) {}

QString Error::message() const { return m_message.isEmpty() ? QString::fromLatin1(nameOf(m_code)) : m_message; }

const char *Error::what() const noexcept { return m_what.isEmpty() ? nameOf(m_code) : m_what.constData(); }

} // namespace QelCnv
