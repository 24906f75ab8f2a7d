// The control reached through Qt's meta-object system: properties, invokable members, identity.
#include <QelCnv/Constants.h>
#include <QelCnv/Qel_Converter.h>

#include <QJSEngine>
#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QtTest>

using QelCnv::Qel_Converter;

class MetaObjectTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void propertiesByName()
    {
        Qel_Converter converter;
        QVERIFY(converter.setProperty("Mode", 2));
        QCOMPARE(converter.Mode(), qint16(2));
        QVERIFY(converter.setProperty("Separator", QStringLiteral(";")));
        QCOMPARE(converter.property("Separator"), QVariant(QStringLiteral(";")));
        QVERIFY(converter.setProperty("ShowOutput", true));
        QCOMPARE(converter.ShowOutput(), true);
        QVERIFY(converter.setProperty("StandardFormat", QStringLiteral("Fe2O3")));
        QCOMPARE(converter.property("StandardFormat"), QVariant(QString()));
    }

    // The names, parameter types and results hosts reach by name, and the properties with their types.
    void surfaceByName()
    {
        const QMetaObject &meta = Qel_Converter::staticMetaObject;
        QStringList methods;
        for (int i = QWidget::staticMetaObject.methodCount(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            methods << QStringLiteral("%1 %2").arg(QLatin1String(method.typeName()),
                                                   QLatin1String(method.methodSignature()));
        }
        methods.sort();
        const QStringList expectedMethods{
            QStringLiteral("QList<QelCnv::Finding> CheckConversion(QString,QString,QString)"),
            QStringLiteral("QList<QelCnv::Finding> CheckFormula(QString)"),
            QStringLiteral("QString GetStandardFormat(QString)"),
            QStringLiteral("QString Oxide(QString)"),
            QStringLiteral("QVariant Round(QVariant,short)"),
            QStringLiteral("bool IsCompound(QString)"),
            QStringLiteral("bool IsInCompound(QString,QString)"),
            QStringLiteral("void Calculate()"),
            QStringLiteral("void Copy()"),
            QStringLiteral("void GetElementArray()"),
            QStringLiteral("void ResetOxides()"),
            QStringLiteral("void SetData(QString)"),
            QStringLiteral("void SetOxide(QString,QString)"),
        };
        QCOMPARE(methods, expectedMethods);

        QStringList properties;
        for (int i = QWidget::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            properties << QStringLiteral("%1 %2%3").arg(QLatin1String(property.typeName()),
                                                        QLatin1String(property.name()),
                                                        property.isWritable() ? QStringLiteral(" write") : QString());
        }
        properties.sort();
        const QStringList expectedProperties{
            QStringLiteral("QString AtomicWeightTable write"), QStringLiteral("QString Separator write"),
            QStringLiteral("QString StandardFormat write"),    QStringLiteral("QVariant Mode write"),
            QStringLiteral("QVariantMap Oxides write"),        QStringLiteral("bool ShowOutput write"),
        };
        QCOMPARE(properties, expectedProperties);
    }

    // A refused write through the meta-object names the member in its warning and changes nothing.
    void refusedWriteNamesTheMember()
    {
        Qel_Converter converter;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("AtomicWeightTable not written")));
        converter.setProperty("AtomicWeightTable", QStringLiteral("2019"));
        QCOMPARE(converter.AtomicWeightTable(), QStringLiteral("built-in"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Oxides not written")));
        converter.setProperty("Oxides", QVariantMap{{QStringLiteral("Xx"), QStringLiteral("XxO")}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SetOxide not written")));
        QVERIFY(QMetaObject::invokeMethod(&converter, "SetOxide", Q_ARG(QString, QStringLiteral("S")),
                                          Q_ARG(QString, QStringLiteral("Fe2O3"))));
        QCOMPARE(converter.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
        QString oxide = QStringLiteral("kept");
        QVERIFY(QMetaObject::invokeMethod(&converter, "Oxide", Q_RETURN_ARG(QString, oxide),
                                          Q_ARG(QString, QStringLiteral("Xx"))));
        QCOMPARE(oxide, QString());
    }

    void invokableByName()
    {
        Qel_Converter converter;
        bool isFormula = false;
        QVERIFY(QMetaObject::invokeMethod(&converter, "IsCompound", Q_RETURN_ARG(bool, isFormula),
                                          Q_ARG(QString, QStringLiteral("H2O"))));
        QVERIFY(isFormula);
    }

    void scriptHost()
    {
        Qel_Converter converter;
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&converter, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("converter"), engine.newQObject(&converter));
        const QJSValue result = engine.evaluate(
            QStringLiteral("converter.Mode = 3; converter.ShowOutput = true;"
                           "[converter.Mode, converter.IsCompound('CuSO4*5H2O'), converter.IsInCompound('Na', 'CaCO3'),"
                           " converter.Round(2.5, 0), converter.GetStandardFormat('Fe')].join('|')"));
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(result.toString(), QStringLiteral("3|true|false|3|"));
        QCOMPARE(converter.Mode(), qint16(3));
        QCOMPARE(converter.ShowOutput(), true);
    }

    // Findings reach a script as objects with named fields.
    void findingsInAScript()
    {
        Qel_Converter converter;
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&converter, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("c"), engine.newQObject(&converter));
        const QJSValue result = engine.evaluate(QStringLiteral(
            "var f = c.CheckFormula('Xx2O')[0];"
            "var g = c.CheckConversion('Fe2O3/%', '10', 'SiO2/%');"
            "[c.CheckFormula('H2O').length, f.code, f.position, f.length, f.field, g[0].code, g[0].field].join('|')"));
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(result.toString(), QStringLiteral("0|unknown-symbol|0|3|formula|no-common-element|"));
        const QJSValue severity = engine.evaluate(QStringLiteral("c.CheckFormula('Na+')[0].severity"));
        QCOMPARE(severity.toInt(), int(QelCnv::Finding::Severity::Error));
        QVERIFY(QMetaType::fromName("QelCnv::Finding").isValid());
    }

    // clang-format off
    // A failure through the meta-object system never ends the host: a script
    // gets it as an error it can catch, and the control keeps its state.
    void scriptGetsFailuresAsErrors_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        QTest::newRow("IsCompound of 40000 characters") << "c.IsCompound('H'.repeat(40000))" << "Overflow";
        QTest::newRow("Mode 65537") << "c.Mode = 65537" << "Type mismatch";
        QTest::newRow("Mode 2^32 + 1") << "c.Mode = 4294967297" << "Type mismatch";
        QTest::newRow("Mode not a number") << "c.Mode = 'three'" << "Type mismatch";
    }
    // clang-format on
    void scriptGetsFailuresAsErrors()
    {
        QFETCH(QString, statement);
        Qel_Converter converter;
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&converter, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("c"), engine.newQObject(&converter));
        const QJSValue caught =
            engine.evaluate(QStringLiteral("try { %1; 'no error' } catch (e) { e.message }").arg(statement));
        QTEST(caught.toString(), "message");
        QCOMPARE(converter.Mode(), qint16(1));
        QCOMPARE(engine.evaluate(QStringLiteral("c.IsCompound('H2O')")).toBool(), true);
    }

    // A queued call has no caller to take a failure: it is answered in band.
    void queuedCallOfALongText()
    {
        Qel_Converter converter;
        const QString longText(40000, QLatin1Char('H'));
        QVERIFY(QMetaObject::invokeMethod(&converter, "IsCompound", Qt::QueuedConnection, Q_ARG(QString, longText)));
        QCoreApplication::sendPostedEvents(&converter, QEvent::MetaCall);
        bool isFormula = true;
        QVERIFY(QMetaObject::invokeMethod(&converter, "IsCompound", Q_RETURN_ARG(bool, isFormula),
                                          Q_ARG(QString, longText)));
        QCOMPARE(isFormula, false);
    }

    // A failure of a queued call on a control a script engine wraps does not
    // fail that engine's next script.
    void queuedCallOnAWrappedControl()
    {
        Qel_Converter converter;
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&converter, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("c"), engine.newQObject(&converter));
        const QString longText(40000, QLatin1Char('H'));
        QVERIFY(QMetaObject::invokeMethod(&converter, "IsCompound", Qt::QueuedConnection, Q_ARG(QString, longText)));
        QCoreApplication::sendPostedEvents(&converter, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(&engine, QEvent::MetaCall);
        const QJSValue next = engine.evaluate(QStringLiteral("c.IsCompound('H2O')"));
        QVERIFY2(!next.isError(), qPrintable(next.toString()));
    }

    void noErrorLeftPending_data()
    {
        QTest::addColumn<int>("call");
        QTest::newRow("setProperty Mode 65537") << 0;
        QTest::newRow("IsCompound of 40000 characters by name") << 1;
        QTest::newRow("queued IsCompound of 40000 characters") << 2;
    }

    // A failure by name from C++ on a wrapped control, no script running:
    // answered in band, and the engine's next script runs as if nothing happened.
    void noErrorLeftPending()
    {
        QFETCH(int, call);
        Qel_Converter converter;
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&converter, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("c"), engine.newQObject(&converter));
        const QString longText(40000, QLatin1Char('H'));
        bool isFormula = true;
        switch (call) {
        case 0:
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
            QVERIFY(!converter.setProperty("Mode", 65537) || converter.Mode() == 1);
            break;
        case 1:
            QVERIFY(QMetaObject::invokeMethod(&converter, "IsCompound", Q_RETURN_ARG(bool, isFormula),
                                              Q_ARG(QString, longText)));
            QCOMPARE(isFormula, false);
            break;
        default:
            QVERIFY(
                QMetaObject::invokeMethod(&converter, "IsCompound", Qt::QueuedConnection, Q_ARG(QString, longText)));
            QCoreApplication::sendPostedEvents(&converter, QEvent::MetaCall);
            break;
        }
        QCOMPARE(converter.Mode(), qint16(1));
        QVERIFY(!engine.hasError());
        const QJSValue next = engine.evaluate(QStringLiteral("1+1"));
        QVERIFY2(!next.isError(), qPrintable(next.toString()));
        QCOMPARE(next.toInt(), 2);
    }

    // Mode by name takes what the late-bound interface takes: every 16-bit value, nothing wider.
    void modeByName_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<qint16>("mode");
        QTest::newRow("0") << QVariant(0) << qint16(0);
        QTest::newRow("7") << QVariant(7) << qint16(7);
        QTest::newRow("-32768") << QVariant(-32768) << qint16(-32768);
        QTest::newRow("32767 as a double") << QVariant(32767.0) << qint16(32767);
        QTest::newRow("3 as a text") << QVariant(QStringLiteral("3")) << qint16(3);
        QTest::newRow("65537 refused") << QVariant(65537) << qint16(2);
        QTest::newRow("-32769 refused") << QVariant(-32769) << qint16(2);
        QTest::newRow("2^32 + 1 refused") << QVariant(qint64(4294967297)) << qint16(2);
        QTest::newRow("letters refused") << QVariant(QStringLiteral("three")) << qint16(2);
    }
    void modeByName()
    {
        QFETCH(QVariant, value);
        QFETCH(qint16, mode);
        Qel_Converter converter;
        converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
        if (mode == 2)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Mode not written")));
        QVERIFY(converter.setProperty("Mode", value));
        QCOMPARE(converter.Mode(), mode);
        QCOMPARE(converter.property("Mode"), QVariant::fromValue(mode));
    }

    void identity()
    {
        const QMetaObject &meta = Qel_Converter::staticMetaObject;
        QCOMPARE(QString::fromLatin1(meta.className()), QStringLiteral("QelCnv::Qel_Converter"));
        auto info = [&meta](const char *name) {
            return QString::fromLatin1(meta.classInfo(meta.indexOfClassInfo(name)).value());
        };
        QCOMPARE(info("ClassID"), QString::fromLatin1(QelCnv::Identity::ControlClassId));
        QCOMPARE(info("InterfaceID"), QString::fromLatin1(QelCnv::Identity::InterfaceId));
        QCOMPARE(info("EventsID"), QString::fromLatin1(QelCnv::Identity::EventInterfaceId));
        QVERIFY(info("TypeLibrary").contains(QString::fromLatin1(QelCnv::Identity::TypeLibraryId)));
    }
};

QTEST_MAIN(MetaObjectTest)
#include "tst_meta_object.moc"
