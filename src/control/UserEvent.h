#pragma once

#include <QelCnv/Error.h>

namespace QelCnv {

// Runs a step whose failure is skipped: the step ends where it failed, the next one runs.
template <typename Step>
void skipOnFailure(Step &&step)
{
    try {
        step();
    } catch (const Error &) {
    }
}

// Runs a handler that a user event started. No exception may leave a Qt
// event, so a failure ends the handler silently, keeping what it did.
template <typename Handler>
void runUserEvent(Handler &&handler)
{
    skipOnFailure(handler);
}

} // namespace QelCnv
