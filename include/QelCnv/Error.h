#pragma once

#include <QelCnv/CoreExport.h>

#include <QByteArray>
#include <QString>

#include <exception>

namespace QelCnv {

/*!
 * A run-time failure that reaches the caller of a member (a member whose
 * failures are reported in band never throws it). The code names the failure
 * the way an automation host reports it.
 */
class QELCNV_CORE_EXPORT Error : public std::exception {
public:
    enum class Code {
        Overflow,           // a 16-bit or single-precision value out of range
        TypeMismatch,       // a text that does not read as a number
        SubscriptOutOfRange,// an array read outside its bounds, or not yet created
        DivisionByZero,
        UnknownMember,      // late binding: no member with that id or name
        WrongArgumentCount, // late binding: too few or too many arguments
        WrongCallKind,      // late binding: e.g. a property read on a method
        WrongThread,        // a member of the control called off the GUI thread
        InvalidArgument,    // a value the member refuses, such as an unknown table name
    };

    // `message`, when given, says what went wrong in a plain sentence; what() gives it.
    explicit Error(Code code, const QString &message = {});

    Code code() const noexcept { return m_code; }
    QString message() const { return QString::fromUtf8(m_message); }
    const char *what() const noexcept override;

private:
    Code m_code;
    QByteArray m_message;
};

} // namespace QelCnv
