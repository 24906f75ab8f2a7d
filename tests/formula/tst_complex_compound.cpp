// Complex formulas whose groups list alternatives, one simple compound at a time.
#include <QelCnv/Engine.h>

#include <QtTest>

using namespace QelCnv;

class ComplexCompoundTest : public QObject {
    Q_OBJECT
private slots:
    void simpleCompounds_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<qint16>("number");
        QTest::addColumn<qint16>("count");
        QTest::addColumn<qint16>("numberAfter");
        QTest::addColumn<QString>("simple");
        QTest::newRow("no comma") << "CaCO3" << qint16(5) << qint16(1) << qint16(1) << "CaCO3";
        QTest::newRow("no comma, empty") << "" << qint16(0) << qint16(1) << qint16(1) << "";
        QTest::newRow("no comma, not a formula") << "Ca(OH" << qint16(3) << qint16(1) << qint16(1) << "Ca(OH";
        QTest::newRow("olivine 1") << "(Mg,Fe)2SiO4" << qint16(1) << qint16(2) << qint16(1) << "(Mg)2SiO4";
        QTest::newRow("olivine 2") << "(Mg,Fe)2SiO4" << qint16(2) << qint16(2) << qint16(2) << "(Fe)2SiO4";
        QTest::newRow("two groups, first slowest")
            << "(Mg,Fe)(Al,Cr,Fe)O4" << qint16(4) << qint16(6) << qint16(4) << "(Fe)(Al)O4";
        QTest::newRow("two groups, last")
            << "(Mg,Fe)(Al,Cr,Fe)O4" << qint16(6) << qint16(6) << qint16(6) << "(Fe)(Fe)O4";
        QTest::newRow("innermost group only")
            << "K[Fe(CN,SCN)6]" << qint16(2) << qint16(2) << qint16(2) << "K[Fe(SCN)6]";
        QTest::newRow("nested alternatives") << "((A,B)2,C)3" << qint16(3) << qint16(4) << qint16(3) << "(C)3";
        QTest::newRow("nested, inner kept") << "((A,B)2,C)3" << qint16(2) << qint16(4) << qint16(2) << "((B)2)3";
        QTest::newRow("crossing brackets keep their pairs")
            << "[(A,B])" << qint16(1) << qint16(2) << qint16(1) << "[(A])";
        QTest::newRow("crossing brackets, second") << "[(A,B])" << qint16(2) << qint16(2) << qint16(2) << "[(B])";
        QTest::newRow("comma outside groups stays") << "Mg,Fe" << qint16(1) << qint16(1) << qint16(1) << "Mg,Fe";
        QTest::newRow("number out of range") << "(Mg,Fe)2SiO4" << qint16(3) << qint16(2) << qint16(3) << "";
        QTest::newRow("number 0") << "(Mg,Fe)2SiO4" << qint16(0) << qint16(2) << qint16(0) << "";
    }
    void simpleCompounds()
    {
        QFETCH(QString, formula);
        QFETCH(qint16, number);
        QFETCH(qint16, count);
        QFETCH(qint16, numberAfter);
        QFETCH(QString, simple);
        Engine engine;
        qint16 countOut = -7;
        QString simpleOut = QStringLiteral("before");
        engine.SolveComplex(formula, countOut, number, simpleOut);
        QCOMPARE(countOut, count);
        QCOMPARE(number, numberAfter);
        QCOMPARE(simpleOut, simple);
    }

    // A failure writes none of the outputs.
    void failures_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::newRow("brackets do not pair") << "(Mg,Fe";
        QTest::newRow("count beyond 16 bits") << QString("(A,B,C,D,E,F,G,H)").repeated(5);
        QTest::newRow("15 groups of two") << QString("(Mg,Fe)").repeated(15);
        QTest::newRow("longer than 32767") << "(Mg,Fe)" + QString(32767, QLatin1Char('H'));
    }
    void failures()
    {
        QFETCH(QString, formula);
        Engine engine;
        qint16 count = -7;
        qint16 number = 1;
        QString simple = QStringLiteral("before");
        engine.SolveComplex(formula, count, number, simple);
        QCOMPARE(count, qint16(-7));
        QCOMPARE(number, qint16(1));
        QCOMPARE(simple, QStringLiteral("before"));
    }

    void reportOfTheSimpleCompound()
    {
        Engine engine;
        engine.setShowOutput(true);
        qint16 count = 0;
        qint16 number = 2;
        QString simple;
        engine.SolveComplex(QStringLiteral("(Mg,Fe)2SiO4"), count, number, simple);
        QVERIFY(engine.reportText().startsWith(QStringLiteral("(Fe)2SiO4\r\n")));
    }
};

QTEST_APPLESS_MAIN(ComplexCompoundTest)
#include "tst_complex_compound.moc"
