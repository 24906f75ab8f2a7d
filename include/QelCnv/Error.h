#pragma once

#include <QelCnv/CoreExport.h>

#include <QByteArray>
#include <QString>

#include <exception>

namespace QelCnv {

/*!
 * A run-time failure that reaches the caller of a member (a member whose
 * failures are reported in band never throws it). The code names the failure
 * the way an automation host reports it; an optional message says more, and
 * what() gives it when there is one, the code's name otherwise.
 * Example: Error(Error::Code::WrongThread, "called from a worker thread").
 */
class QELCNV_CORE_EXPORT Error : public std::exception {
public:
    enum class Code {
        Overflow,            // a 16-bit or single-precision value out of range
        TypeMismatch,        // a text that does not read as a number
        SubscriptOutOfRange, // an array read outside its bounds, or not yet created
        DivisionByZero,
        UnknownMember,      // late binding: no member with that id or name
        WrongArgumentCount, // late binding: too few or too many arguments
        WrongCallKind,      // late binding: e.g. a property read on a method
        WrongThread,        // a member of the control called from a thread other than the GUI thread
        InvalidArgument,    // an argument outside what the member takes
    };

    explicit Error(Code code, QString message = {});

    Code code() const noexcept { return m_code; }
    // The message given, else the code's name ("Overflow").
    QString message() const;
    const char *what() const noexcept override;

private:
    Code m_code;
    QString m_message;
    QByteArray m_what; // the message as UTF-8, for what()
};

} // namespace QelCnv
