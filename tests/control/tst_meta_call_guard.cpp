// A failure of a call that came through the meta-object system goes where its caller can take it.
#include "control/MetaCallGuard.h"

#include <QJSEngine>
#include <QtTest>

#include <thread>

using QelCnv::Error;

class MetaCallGuardTest : public QObject {
    Q_OBJECT
private slots:
    void failureGoesToTheCaller_data()
    {
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<bool>("otherThread");
        QTest::addColumn<bool>("inBand");
        QTest::addColumn<QString>("scriptError");
        QTest::newRow("no script engine: in band") << false << false << true << "";
        QTest::newRow("wrapped by a script engine: a script error") << true << false << false << "count too large";
        QTest::newRow("another thread: a warning only") << false << true << false << "";
        QTest::newRow("wrapped, another thread: a warning only") << true << true << false << "";
    }
    void failureGoesToTheCaller()
    {
        QFETCH(bool, wrapped);
        QFETCH(bool, otherThread);
        QObject control;
        QJSEngine engine;
        if (wrapped) {
            QJSEngine::setObjectOwnership(&control, QJSEngine::CppOwnership);
            engine.globalObject().setProperty(QStringLiteral("c"), engine.newQObject(&control));
        }
        bool answeredInBand = false;
        const auto call = [&] {
            QelCnv::guardMetaCall(
                control, [] { throw Error(Error::Code::Overflow, QStringLiteral("count too large")); },
                [&](const Error &) { answeredInBand = true; });
        };
        if (otherThread) {
            QTest::ignoreMessage(QtWarningMsg, "count too large");
            std::thread(call).join();
        } else {
            call();
        }
        QTEST(answeredInBand, "inBand");
        QTEST(engine.hasError() ? engine.catchError().property(QStringLiteral("message")).toString() : QString(),
              "scriptError");
    }
};

QTEST_GUILESS_MAIN(MetaCallGuardTest)
#include "tst_meta_call_guard.moc"
