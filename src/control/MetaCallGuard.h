#pragma once

#include <QelCnv/Error.h>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QJSEngine;
class QObject;

namespace QelCnv {

// How a meta-object call answers a failure itself: a value it returns, a status line, a warning.
using InBandAnswer = std::function<void(const Error &)>;

/*!
 * Reports a failure of a call that came through the meta-object system on
 * `control`, where no exception may go: from a thread other than the
 * control's, a qWarning only (no script engine or widget may be touched
 * there); else, when a QJSEngine wraps the control and runs a script (the
 * call came from it), a script error with the error's message; else
 * `inBand`, so that no error is left pending in an engine that runs nothing
 * (a setProperty() from C++, a queued call).
 */
void reportMetaCallFailure(const QObject &control, const Error &error, const InBandAnswer &inBand);

// Whether `engine` is running a script at this moment.
bool scriptRunning(const QJSEngine &engine);

// Runs `call`; a QelCnv::Error it throws is reported as reportMetaCallFailure() says.
template <typename Call>
void guardMetaCall(const QObject &control, Call &&call, const InBandAnswer &inBand)
{
    try {
        call();
    } catch (const Error &error) {
        reportMetaCallFailure(control, error, inBand);
    }
}

// Runs `call` for its answer as guardMetaCall() does; after a failure the
// answer is `fallback()` (a call without an answer answers nothing).
template <typename Call, typename Fallback>
auto answerMetaCall(const QObject &control, Call &&call, [[maybe_unused]] Fallback &&fallback,
                    const InBandAnswer &inBand) -> decltype(call())
{
    using Answer = decltype(call());
    if constexpr (std::is_void_v<Answer>) {
        guardMetaCall(control, call, inBand);
    } else {
        std::optional<Answer> answer;
        guardMetaCall(
            control, [&] { answer = call(); }, inBand);
        return answer ? std::move(*answer) : fallback();
    }
}

} // namespace QelCnv
