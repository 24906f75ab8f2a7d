// Which columns of a table make up a rock analysis: oxides in any unit, the
// iron pair and totals, volatiles by name or formula, and what is left out.
#include <QelCnv/RockAnalysis.h>

#include <QtTest>

using QelCnv::RockLayout;
using QelCnv::RockRole;

Q_DECLARE_METATYPE(QelCnv::RockRole)

namespace {

// "SiO2:Oxide:1" per constituent: name, role, column.
QStringList described(const RockLayout &layout)
{
    QStringList list;
    for (const QelCnv::RockConstituent &c : layout.constituents) {
        static const char *const kRoles[] = {"Oxide", "FeO", "Fe2O3", "TotalIron", "Volatile"};
        list.append(QStringLiteral("%1:%2:%3").arg(c.name, QLatin1String(kRoles[int(c.role)])).arg(c.column));
    }
    return list;
}

} // namespace

class RockLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("volatiles"); // empty: the default list
        QTest::addColumn<QStringList>("constituents");
        QTest::newRow("capitals without unit")
            << QStringList{"Sample", "SIO2", "FE2O3T", "MGO", "LOI", "Ni ppm"} << QStringList()
            << QStringList{"SiO2:Oxide:1", "Fe2O3:TotalIron:2", "MgO:Oxide:3", "LOI:Volatile:4"};
        QTest::newRow("iron pair and FeOT")
            << QStringList{"FeO %", "Fe2O3 (wt.%)", "FeOT %", "SiO2 %"} << QStringList()
            << QStringList{"FeO:FeO:0", "Fe2O3:Fe2O3:1", "FeO:TotalIron:2", "SiO2:Oxide:3"};
        QTest::newRow("water and CO2 volatile")
            << QStringList{"SiO2 %", "FeO %", "H2O+ %", "H2OM", "CO2 %", "LOI (wt%)"} << QStringList()
            << QStringList{"SiO2:Oxide:0",   "FeO:FeO:1",      "H2O+:Volatile:2",
                           "H2O:Volatile:3", "CO2:Volatile:4", "LOI:Volatile:5"};
        QTest::newRow("a list of volatiles")
            << QStringList{"SiO2 %", "FeO %", "CO2 %", "SO3 %", "LOI"} << QStringList{"SO3", "LOI"}
            << QStringList{"SiO2:Oxide:0", "FeO:FeO:1", "CO2:Oxide:2", "SO3:Volatile:3", "LOI:Volatile:4"};
        QTest::newRow("oxide in ppm carried, element in ppm not")
            << QStringList{"SiO2 %", "FeO %", "Cr2O3 ppm", "Cr ppm", "Ba ppm"} << QStringList()
            << QStringList{"SiO2:Oxide:0", "FeO:FeO:1", "Cr2O3:Oxide:2"};
        QTest::newRow("second column of an oxide left out")
            << QStringList{"SiO2 %", "SiO2 ppm", "FeO %"} << QStringList() << QStringList{"SiO2:Oxide:0", "FeO:FeO:2"};
        QTest::newRow("sums and names left out")
            << QStringList{"Total %", "Mg# %", "SUM_MAJ", "SIO2ADJ", "SiO2 %", "FeO %"} << QStringList()
            << QStringList{"SiO2:Oxide:4", "FeO:FeO:5"};
    }
    void read()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, volatiles);
        QFETCH(QStringList, constituents);
        const RockLayout layout = volatiles.isEmpty() ? RockLayout::read(header) : RockLayout::read(header, volatiles);
        QCOMPARE(described(layout), constituents);
        QVERIFY(layout.readable());
    }

    void units()
    {
        const RockLayout layout = RockLayout::read({"SiO2 %", "FeO %", "Cr2O3 ppm", "NiO ppb"});
        QCOMPARE(layout.constituents[0].toPercent, 1.0);
        QCOMPARE(layout.constituents[2].toPercent, 1e-4);
        QCOMPARE(layout.constituents[3].toPercent, 1e-7);
        QCOMPARE(layout.constituents[2].describe(), QStringLiteral("Cr2O3 ppm (column 3)"));
        const RockLayout volatiles = RockLayout::read({"SiO2 %", "FeO %", "CO2 ppm", "LOI"});
        QCOMPARE(volatiles.constituents[2].toPercent, 1e-4);
        QCOMPARE(volatiles.constituents[3].toPercent, 1.0);
    }

    void unreadable_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::newRow("no oxide") << QStringList{"Sample", "Ni ppm", "LOI"};
        QTest::newRow("no iron") << QStringList{"SiO2 %", "MgO %"};
    }
    void unreadable()
    {
        QFETCH(QStringList, header);
        const RockLayout layout = RockLayout::read(header);
        QVERIFY(!layout.readable());
        QVERIFY(layout.failure.endsWith(QLatin1Char('.')));
    }

    void defaultUnit()
    {
        // Without a default unit a header that names none is no label.
        const RockLayout layout = RockLayout::read({"SIO2", "FeO %"}, QelCnv::defaultVolatiles(), std::nullopt);
        QCOMPARE(layout.constituents.size(), 1);
    }
};

QTEST_GUILESS_MAIN(RockLayoutTest)
#include "tst_rock_layout.moc"
