#include "MetaCallGuard.h"

#include <QJSEngine>
#include <QThread>

namespace QelCnv {

void reportMetaCallFailure(const QObject &control, const Error &error, const InBandAnswer &inBand)
{
    if (QThread::currentThread() != control.thread()) {
        qWarning("%s", error.what());
        return;
    }
    if (QJSEngine *engine = qjsEngine(&control)) {
        engine->throwError(error.message());
        return;
    }
    inBand(error);
}

} // namespace QelCnv
