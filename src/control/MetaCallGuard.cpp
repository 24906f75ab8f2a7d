#include "MetaCallGuard.h"

#include <QJSEngine>
#include <QThread>

namespace QelCnv {

namespace {

// The frame of the script an engine runs: the first member of its
// ExecutionEngine (QJSEngine::handle()), set while a script runs and null
// otherwise. Qt declares it in a private header only, so the reading is
// trusted once a probe has shown it on an engine of our own (below).
const void *currentFrame(const QJSEngine &engine) { return *reinterpret_cast<const void *const *>(engine.handle()); }

// Calls back into C++ from a script, to see the frame while the script runs.
class FrameProbe : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void look() { frameInside = currentFrame(*qjsEngine(this)); }
    const void *frameInside = nullptr;
};

// Whether the frame reading tells a running script: null outside, set inside.
bool frameReadingHolds()
{
    static const bool holds = [] {
        QJSEngine engine;
        FrameProbe probe;
        QJSEngine::setObjectOwnership(&probe, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("probe"), engine.newQObject(&probe));
        const bool idle = currentFrame(engine) == nullptr;
        engine.evaluate(QStringLiteral("probe.look()"));
        return idle && probe.frameInside != nullptr && currentFrame(engine) == nullptr;
    }();
    return holds;
}

// Only a running script takes a script error: one raised outside a script (a
// queued call, a setProperty() from C++) would stay pending and fail the
// engine's next evaluation. When the frame cannot be read, an error raised is
// dropped once the event loop runs again, if no script took it.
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

bool scriptRunning(const QJSEngine &engine) { return frameReadingHolds() && currentFrame(engine) != nullptr; }

void reportMetaCallFailure(const QObject &control, const Error &error, const InBandAnswer &inBand)
{
    if (QThread::currentThread() != control.thread()) {
        qWarning("%s", error.what());
        return;
    }
    QJSEngine *engine = qjsEngine(&control);
    if (engine && !frameReadingHolds()) {
        engine->throwError(error.message());
        dropUntakenScriptError(*engine);
        return;
    }
    if (engine && scriptRunning(*engine)) {
        engine->throwError(error.message());
        return;
    }
    inBand(error);
}

} // namespace QelCnv

#include "MetaCallGuard.moc"
