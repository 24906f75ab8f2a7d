#pragma once

#include <QelCnv/CoreExport.h>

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
    };

    explicit Error(Code code) noexcept : m_code(code) {}

    Code code() const noexcept { return m_code; }
    const char *what() const noexcept override;

private:
    Code m_code;
};

} // namespace QelCnv
