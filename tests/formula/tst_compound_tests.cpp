// Whether a text is a formula, and whether an element occurs in a compound.
#include <QelCnv/Engine.h>

#include <QelCnv/Error.h>

#include <QtTest>

using namespace QelCnv;

class CompoundTestsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void isCompound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("H2O") << "H2O" << true;
        QTest::newRow("hydrate") << "CuSO4*5H2O" << true;
        QTest::newRow("group") << "Ca(OH)2" << true;
        QTest::newRow("nested groups") << "K3[Fe(CN)6]" << true;
        QTest::newRow("minus accepted") << "Fe-3" << true;
        QTest::newRow("comma and point accepted") << "(Mg,Fe)2SiO4.5" << true;
        QTest::newRow("brackets unbalanced") << "Ca(OH" << false;
        QTest::newRow("brackets counted, not ordered") << ")(" << true;
        QTest::newRow("plus refused") << "Na+" << false;
        QTest::newRow("lower case") << "h2o" << false;
        QTest::newRow("three-letter symbol unreachable") << "Unq" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("space") << "H2 O" << false;
        QTest::newRow("two-letter first") << "Co" << true;
        QTest::newRow("hydrate dot") << QString::fromUtf8("CuSO4·5H2O") << true;
        QTest::newRow("subscript digits") << QString::fromUtf8("H₂O") << true;
        QTest::newRow("minus sign") << QString::fromUtf8("Fe−3") << true;
        QTest::newRow("unknown letter") << "Xy" << false;
    }
    void isCompound()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        Engine engine;
        QCOMPARE(engine.IsCompound(text), expected);
    }

    // The 16-bit read position overflows when a readable text reaches 32767 characters.
    void isCompoundReadPosition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("32766 readable") << QString(32766, QLatin1Char('H')) << false;
        QTest::newRow("32767 readable") << QString(32767, QLatin1Char('H')) << true;
        QTest::newRow("100000, stops early") << "x" + QString(99999, QLatin1Char('H')) << false;
    }
    void isCompoundReadPosition()
    {
        QFETCH(QString, text);
        QFETCH(bool, overflows);
        Engine engine;
        try {
            engine.IsCompound(text);
            QVERIFY(!overflows);
        } catch (const Error &error) {
            QVERIFY(overflows);
            QCOMPARE(error.code(), Error::Code::Overflow);
        }
    }

    // clang-format off
    void isInCompound_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("compound");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Ca in CaCO3") << "Ca" << "CaCO3" << true;
        QTest::newRow("O in CaCO3") << "O" << "CaCO3" << true;
        QTest::newRow("Na not in CaCO3") << "Na" << "CaCO3" << false;
        QTest::newRow("no element in Xx") << "Xx" << "CaCO3" << false;
        QTest::newRow("only the lowest slot tested") << "SiO2" << "CaO" << true;
        QTest::newRow("refused compound") << "Ca" << "Ca(OH" << false;
        QTest::newRow("refused element") << "Na+" << "NaCl" << false;
        QTest::newRow("zero amount") << "H" << "CaO(H)0" << false;
    }
    // clang-format on
    void isInCompound()
    {
        QFETCH(QString, element);
        QFETCH(QString, compound);
        QFETCH(bool, expected);
        Engine engine;
        QCOMPARE(engine.IsInCompound(element, compound), expected);
    }

    void isInCompoundWritesReports()
    {
        Engine engine;
        engine.setShowOutput(true);
        engine.IsInCompound(QStringLiteral("Ca"), QStringLiteral("CaO"));
        QVERIFY(engine.reportText().startsWith(QStringLiteral("CaO\r\n")));
    }
};

QTEST_APPLESS_MAIN(CompoundTestsTest)
#include "tst_compound_tests.moc"
