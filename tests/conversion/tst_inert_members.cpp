// The members the engine keeps only for hosts of the automation interface do nothing.
#include <QelCnv/Engine.h>

#include <QtTest>

using QelCnv::Engine;

namespace {

// What a host can see of an engine: its settings, its report and one answer of each kind.
QStringList observable(Engine &engine)
{
    QString converted;
    qint16 digits = -999;
    engine.Convert2(QStringLiteral("Fe/%"), QStringLiteral("10"), QStringLiteral("Fe2O3/ppm"), converted, digits);
    QList<QString> elements;
    QList<qint16> slotNumbers;
    QList<float> atoms, atomic, weight;
    float mass = 0;
    bool failed = false;
    engine.SolveCompound(QStringLiteral("FeS2"), elements, slotNumbers, atoms, atomic, weight, 1, mass, failed);
    return {engine.Separator(),
            QString::number(engine.ShowOutput()),
            engine.reportText(),
            engine.AtomicWeightTable(),
            QString::number(engine.Oxides().size()),
            converted,
            QString::number(digits),
            elements.join(u','),
            QString::number(mass)};
}

} // namespace

class InertMembersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void standardFormatKeepsNothing_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("element symbol") << QStringLiteral("Fe");
        QTest::newRow("empty") << QString();
        QTest::newRow("no symbol") << QStringLiteral("Fe2O3 %");
    }
    void standardFormatKeepsNothing()
    {
        QFETCH(QString, element);
        Engine engine;
        engine.setShowOutput(true);
        const QStringList before = observable(engine);
        engine.setStandardFormat(QStringLiteral("Fe2O3"));
        const QString argument = element;
        QCOMPARE(engine.GetStandardFormat(element), QString());
        QCOMPARE(element, argument);
        QCOMPARE(observable(engine), before);
    }

    void getElementArrayChangesNothing()
    {
        Engine engine;
        engine.setShowOutput(true);
        engine.setAtomicWeightTable(QStringLiteral("2021"));
        engine.SetOxide(QStringLiteral("S"), QStringLiteral("SO3"));
        const QStringList before = observable(engine);
        engine.GetElementArray();
        QCOMPARE(observable(engine), before);
    }
};

QTEST_GUILESS_MAIN(InertMembersTest)
#include "tst_inert_members.moc"
