#pragma once

#include <QelCnv/Error.h>

#include <functional>

class QObject;

namespace QelCnv {

// How a meta-object call answers a failure itself: a value it returns, a status line, a warning.
using InBandAnswer = std::function<void(const Error &)>;

/*!
 * Reports a failure of a call that came through the meta-object system on
 * `control`, where no exception may go: from a thread other than the
 * control's, a qWarning only (no script engine or widget may be touched
 * there); else, when a QJSEngine wraps the control, a script error with the
 * error's message (dropped at the next turn of the event loop if no script
 * took it); else `inBand`.
 */
void reportMetaCallFailure(const QObject &control, const Error &error, const InBandAnswer &inBand);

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

} // namespace QelCnv
