// The control reached through Qt's meta-object system: properties, invokable members, identity.
#include <QelCnv/Qel_Converter.h>

#include <QJSEngine>
#include <QMetaClassInfo>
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
        const QJSValue result = engine.evaluate(QStringLiteral(
            "converter.Mode = 3; converter.ShowOutput = true;"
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
