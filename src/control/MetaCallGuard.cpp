#include "MetaCallGuard.h"

#include <QJSEngine>
#include <QThread>

namespace QelCnv {

namespace {

// Only a running script takes a script error. One raised outside a script (a
// queued call, a setProperty() from C++) would stay pending and fail the
// engine's next evaluation, so it is dropped once the event loop runs again.
void dropUntakenScriptError(QJSEngine &engine)
{
    QMetaObject::invokeMethod(
        &engine,
        [&engine] {
            if (engine.hasError())
                engine.catchError();
        },
        Qt::QueuedConnection);
}

} // namespace

void reportMetaCallFailure(const QObject &control, const Error &error, const InBandAnswer &inBand)
{
    if (QThread::currentThread() != control.thread()) {
        qWarning("%s", error.what());
        return;
    }
    if (QJSEngine *engine = qjsEngine(&control)) {
        engine->throwError(error.message());
        dropUntakenScriptError(*engine);
        return;
    }
    inBand(error);
}

} // namespace QelCnv
