// Compositions on the oxide basis: every element but oxygen as its standard oxide.
#include "Analysis.h"

#include "elements/OxideChoice.h"
#include "formula/CompoundSolver.h"

#include <QtTest>

using namespace QelCnv;

class OxideBasisTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void oxideFormulas_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<double>("state");
        QTest::addColumn<QString>("oxide");
        QTest::newRow("state 1") << "Na" << 1.0 << "Na2O";
        QTest::newRow("state 2") << "Ca" << 2.0 << "CaO";
        QTest::newRow("state 3") << "Al" << 3.0 << "Al2O3";
        QTest::newRow("state 4") << "Si" << 4.0 << "SiO2";
        QTest::newRow("state 5") << "P" << 5.0 << "P2O5";
        QTest::newRow("state 6") << "Mo" << 6.0 << "MoO3";
        QTest::newRow("state 7") << "Re" << 7.0 << "Re2O7";
    }
    void oxideFormulas()
    {
        QFETCH(QString, symbol);
        QFETCH(double, state);
        QFETCH(QString, oxide);
        QCOMPARE(oxideFormula(symbol, state), oxide);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("oxides");
        QTest::addColumn<QList<qint16>>("slotNumbers");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("weightPercent");
        QTest::addColumn<QString>("molarMass");
        QTest::newRow("NaCl, chlorine has none")
            << "NaCl" << QStringList{"Na2O", ""} << QList<qint16>{11, 0} << QStringList{"0.5", "0"}
            << QStringList{"53.02563", "60.66253"} << "58.4425";
        QTest::newRow("Al2O3, last entry empty") << "Al2O3" << QStringList{"Al2O3", ""} << QList<qint16>{13, 0}
                                                 << QStringList{"1", "0"} << QStringList{"100", "0"} << "101.9612";
        QTest::newRow("O2, nothing filled")
            << "O2" << QStringList{""} << QList<qint16>{0} << QStringList{"0"} << QStringList{"0"} << "31.9988";
        QTest::newRow("CaCO3") << "CaCO3" << QStringList{"CO2", "CaO", ""} << QList<qint16>{6, 20, 0}
                               << QStringList{"1", "1", "0"} << QStringList{"43.97129", "56.02871", "0"} << "100.0869";
        QTest::newRow("argon has none") << "ArFe" << QStringList{"", "Fe2O3"} << QList<qint16>{0, 26}
                                        << QStringList{"0", "0.5"} << QStringList{"41.70242", "83.35066"} << "95.793";
        QTest::newRow("sulfur as SO") << "FeS" << QStringList{"SO", "Fe2O3"} << QList<qint16>{16, 26}
                                      << QStringList{"1", "0.5"} << QStringList{"54.67508", "90.82379"} << "87.911";
    }
    void entries()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, oxides);
        QFETCH(QList<qint16>, slotNumbers);
        QFETCH(QStringList, units);
        QFETCH(QStringList, weightPercent);
        QFETCH(QString, molarMass);
        Engine engine;
        const Analysis result = Analysis::of(engine, formula, 1);
        QCOMPARE(result.error, false);
        QCOMPARE(result.symbols(), oxides);
        QCOMPARE(result.slotNumbers.mid(1), slotNumbers);
        QCOMPARE(Analysis::texts(result.atoms), units);
        QCOMPARE(Analysis::texts(result.weightPercent), weightPercent);
        for (float atomic : result.atomicPercent)
            QCOMPARE(atomic, 0.0f);
        QCOMPARE(NumberText::fromSingle(result.molarMass), molarMass);
    }

    // Element labels and counts, oxide weights, atomic lines 0; the nested conversions' reports are replaced.
    void report()
    {
        Engine engine;
        engine.setShowOutput(true);
        Analysis::of(engine, QStringLiteral("NaCl"), 1);
        QCOMPARE(engine.reportText(),
                 QStringLiteral("NaCl\r\nNumber of atoms\r\nNa=1\r\nCl=1\r\n"
                                "Atomic percentages\r\nNa=0\r\nCl=0\r\n"
                                "Weight percentages\r\nNa=53.02563\r\nCl=60.66253"));
    }

    void decimalCommaLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Engine engine;
        const Analysis result = Analysis::of(engine, QStringLiteral("CaCO3"), 1);
        QCOMPARE(result.error, false);
        QCOMPARE(Analysis::texts(result.weightPercent), (QStringList{"43,97129", "56,02871", "0"}));
    }
};

QTEST_APPLESS_MAIN(OxideBasisTest)
#include "tst_oxide_basis.moc"
