// The control is GUI-thread only: a call from another thread is refused and changes nothing.
#include <QelCnv/Constants.h>
#include <QelCnv/Qel_Converter.h>

#include <QLineEdit>
#include <QtTest>

#include <optional>
#include <thread>

using QelCnv::CallKind;
using QelCnv::Error;
using QelCnv::Mode;
using QelCnv::Qel_Converter;

namespace {

using Call = void (*)(Qel_Converter &);

// Runs `call` on a thread of its own; the code of the QelCnv::Error it threw, if any.
std::optional<Error::Code> failureOnAnotherThread(Qel_Converter &converter, Call call)
{
    std::optional<Error::Code> failure;
    std::thread worker([&] {
        try {
            call(converter);
        } catch (const Error &error) {
            failure = error.code();
        }
    });
    worker.join();
    return failure;
}

} // namespace

Q_DECLARE_METATYPE(Call)

class ThreadRuleTest : public QObject {
    Q_OBJECT
private slots:
    void directCallsThrow_data()
    {
        QTest::addColumn<Call>("call");
        QTest::newRow("IsCompound") << Call([](Qel_Converter &c) { c.IsCompound(QStringLiteral("H2O")); });
        QTest::newRow("Mode read") << Call([](Qel_Converter &c) { c.Mode(); });
        QTest::newRow("Mode write") << Call([](Qel_Converter &c) { c.setMode(qToUnderlying(Mode::GridAnalysis)); });
        QTest::newRow("SetData") << Call([](Qel_Converter &c) { c.SetData(QStringLiteral("CaCO3")); });
        QTest::newRow("Calculate") << Call([](Qel_Converter &c) { c.Calculate(); });
        QTest::newRow("Convert2") << Call([](Qel_Converter &c) {
            QString value;
            qint16 digits = 2;
            c.Convert2(QStringLiteral("Fe/%"), QStringLiteral("10"), QStringLiteral("Fe2O3/%"), value, digits);
        });
        QTest::newRow("ShowOutput write") << Call([](Qel_Converter &c) { c.setShowOutput(true); });
        QTest::newRow("StandardFormat write")
            << Call([](Qel_Converter &c) { c.setStandardFormat(QStringLiteral("Fe")); });
        QTest::newRow("Oxide") << Call([](Qel_Converter &c) { c.Oxide(QStringLiteral("S")); });
        QTest::newRow("SetOxide") << Call(
            [](Qel_Converter &c) { c.SetOxide(QStringLiteral("S"), QStringLiteral("SO3")); });
        QTest::newRow("reportText") << Call([](Qel_Converter &c) { c.reportText(); });
        QTest::newRow("late-bound SetData") << Call([](Qel_Converter &c) {
            QVariantList args{QStringLiteral("CaCO3")};
            c.Invoke(Qel_Converter::DispatchIdOf(QStringLiteral("SetData")), CallKind::Method, args);
        });
    }
    void directCallsThrow()
    {
        QFETCH(Call, call);
        Qel_Converter converter;
        QCOMPARE(failureOnAnotherThread(converter, call), std::optional(Error::Code::WrongThread));
        QCOMPARE(converter.Mode(), qint16(1));
        QCOMPARE(converter.findChild<QLineEdit *>(QStringLiteral("txtCompIn"))->text(), QString());
        QCOMPARE(converter.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
    }

    // The refusal names the member that was called.
    void refusalNamesTheMember()
    {
        Qel_Converter converter;
        QString message;
        std::thread worker([&] {
            try {
                converter.setSeparator(QStringLiteral(";"));
            } catch (const Error &error) {
                message = error.message();
            }
        });
        worker.join();
        QVERIFY2(message.contains(QStringLiteral("Qel_Converter::setSeparator called from a thread")),
                 qPrintable(message));
        QCOMPARE(converter.Separator(), QStringLiteral("/"));
        QCOMPARE(converter.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
    }

    // Through the meta-object system nothing throws: a warning, and no effect.
    void callsByNameWarn_data()
    {
        QTest::addColumn<Call>("call");
        QTest::newRow("Mode write") << Call([](Qel_Converter &c) { c.setProperty("Mode", 3); });
        QTest::newRow("Oxides write") << Call([](Qel_Converter &c) {
            c.setProperty("Oxides", QVariantMap{{QStringLiteral("S"), QStringLiteral("SO3")}});
        });
        QTest::newRow("ResetOxides") << Call(
            [](Qel_Converter &c) { QMetaObject::invokeMethod(&c, "ResetOxides", Qt::DirectConnection); });
        QTest::newRow("SetData") << Call([](Qel_Converter &c) {
            QMetaObject::invokeMethod(&c, "SetData", Qt::DirectConnection, Q_ARG(QString, QStringLiteral("CaCO3")));
        });
    }
    void callsByNameWarn()
    {
        QFETCH(Call, call);
        Qel_Converter converter;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("thread other than the GUI thread")));
        QCOMPARE(failureOnAnotherThread(converter, call), std::nullopt);
        QCOMPARE(converter.Mode(), qint16(1));
        QCOMPARE(converter.findChild<QLineEdit *>(QStringLiteral("txtCompIn"))->text(), QString());
        QCOMPARE(converter.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
    }
};

QTEST_MAIN(ThreadRuleTest)
#include "tst_thread_rule.moc"
