// Where each target's cells come from: every label column that converts to
// it, its own formula first, totals next, the rest in column order; total iron
// from FeO and Fe2O3 together; ferrous and ferric iron never from a total.
#include <QelCnv/Engine.h>
#include <QelCnv/TablePlan.h>

#include <QtTest>

using QelCnv::TablePlan;
using QelCnv::TableRequest;

namespace {

// Each source as its 0-based columns joined by "+", the sources by ",": "7,6+5".
QString sourcesOf(const QelCnv::TargetPlan &target)
{
    QStringList sources;
    for (const QelCnv::TargetSource &source : target.sources) {
        QStringList columns;
        for (const QelCnv::SourceColumn &column : source.columns)
            columns.append(QString::number(column.column));
        sources.append(columns.join(QLatin1Char('+')));
    }
    return sources.join(QLatin1Char(','));
}

const QStringList kRocks{"Sample", "Date", "SiO2 %", "FeO %", "Fe2O3 %", "Fe2O3T %", "FeOT %", "Ba ppm", "LOI %"};

} // namespace

class TablePlanTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void sources_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("from"); // "" for none
        QTest::addColumn<QString>("sources");
        QTest::newRow("element from its oxide") << kRocks << "Si %" << "" << "2";
        QTest::newRow("own formula first") << QStringList{"SiO2 %", "Si ppm"} << "Si %" << "" << "1,0";
        QTest::newRow("total iron: totals, then FeO + Fe2O3")
            << kRocks << "Fe ppm" << "" << "5,6,3+4";
        QTest::newRow("Fe2O3T: its own total first") << kRocks << "Fe2O3T %" << "" << "5,6,3+4";
        QTest::newRow("FeOT: its own total first") << kRocks << "FeOT ppm" << "" << "6,5,3+4";
        QTest::newRow("total iron from FeO and Fe2O3 alone")
            << QStringList{"FeO %", "Fe2O3 %"} << "FeOT %" << "" << "0+1";
        QTest::newRow("total iron from Fe2O3 alone") << QStringList{"Sample", "Fe2O3 %"} << "Fe ppm" << "" << "1";
        QTest::newRow("element column of iron is a total")
            << QStringList{"FeO %", "Fe ppm", "Fe2O3 %"} << "Fe2O3T %" << "" << "1,0+2";
        QTest::newRow("ferrous: its own formula only") << kRocks << "FeO ppm" << "" << "3";
        QTest::newRow("ferric: its own formula only") << kRocks << "Fe2O3 ppm" << "" << "4";
        QTest::newRow("a total is not ferric") << QStringList{"Fe2O3T %", "FeO %"} << "Fe2O3 %" << "" << "";
        QTest::newRow("totals first for other elements") << QStringList{"MnO %", "MnOT %"} << "Mn ppm" << "" << "1,0";
        QTest::newRow("capital headers") << QStringList{"SIO2(WT%)", "FE2O3T(WT%)", "BA(PPM)"} << "Fe ppm" << ""
                                         << "1";
        QTest::newRow("loss on ignition is no source of iodine") << kRocks << "I ppm" << "" << "";
        QTest::newRow("oxygen alone links nothing") << QStringList{"SiO2 %"} << "Fe %" << "" << "";
        QTest::newRow("oxygen has no automatic source") << kRocks << "O %" << "" << "";
        QTest::newRow("the one source given") << kRocks << "Fe %" << "FeOT %" << "6";
        QTest::newRow("source given by its label") << kRocks << "Fe %" << "FeO  %" << "3";
        QTest::newRow("source given for oxygen") << kRocks << "O %" << "SiO2 %" << "2";
        QTest::newRow("source that does not convert") << kRocks << "Si %" << "Ba ppm" << "";
        QTest::newRow("source in no column") << kRocks << "Mg %" << "MgO %" << "";
    }
    // clang-format on

    void sources()
    {
        QFETCH(QStringList, header);
        QFETCH(QString, target);
        QFETCH(QString, from);
        QFETCH(QString, sources);
        TableRequest request{{target}, from.isEmpty() ? std::nullopt : std::optional<QString>(from), std::nullopt};
        QelCnv::Engine engine;
        const TablePlan plan = TablePlan::make(header, request, engine);
        if (sources.isEmpty()) {
            QVERIFY(!plan.planned());
            QCOMPARE(plan.failureCode, QStringLiteral("no-source"));
            return;
        }
        QVERIFY2(plan.planned(), qPrintable(plan.failure));
        QCOMPARE(sourcesOf(plan.targets.first()), sources);
    }

    // clang-format off
    void sourceLines_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("line");
        QTest::newRow("alternatives in order") << "Fe ppm"
            << "Fe ppm <- Fe2O3T % (column 6), else FeOT % (column 7), else FeO % (column 4) + Fe2O3 % (column 5)";
        QTest::newRow("iron left out on purpose") << "FeO %"
            << "FeO % <- FeO % (column 4); not from Fe2O3 % (column 5), Fe2O3T % (column 6), FeOT % (column 7): FeO "
               "comes from total iron or from the other oxide only by an iron split, which a conversion does not "
               "make";
    }
    // clang-format on

    void sourceLines()
    {
        QFETCH(QString, target);
        QFETCH(QString, line);
        QelCnv::Engine engine;
        const TablePlan plan = TablePlan::make(kRocks, {{target}, std::nullopt, std::nullopt}, engine);
        QCOMPARE(plan.targets.first().sourceLine(), line);
    }

    // clang-format off
    void failures_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("target without a unit") << kRocks << QStringList{"Fe ppm", "Fe"} << "" << "not-a-label"
            << "The target \"Fe\" is no label: \"Fe\" names no unit (\"%\", \"ppm\", \"ppb\", \"g/l\" or a spelling "
               "such as \"wt%\" or \"mg/kg\").";
        QTest::newRow("source not in the header") << kRocks << QStringList{"Mg %"} << "MgO %" << "no-source"
            << "The source \"MgO %\" names no column of the header.";
        QTest::newRow("no column feeds the target") << kRocks << QStringList{"I ppm"} << "" << "no-source"
            << "No column converts to \"I ppm\".\n"
               "  SiO2 % (column 3), FeO % (column 4), Fe2O3 % (column 5), Fe2O3T % (column 6), FeOT % (column 7), "
               "Ba ppm (column 8): no element in common with \"I\"\n"
               "  3 other header cells are no labels (a formula and a unit, such as \"Fe2O3 %\").";
        QTest::newRow("ferrous iron from a total") << QStringList{"Sample", "Fe2O3T %", "SiO2 %"}
            << QStringList{"FeO %"} << "" << "no-source"
            << "No column converts to \"FeO %\".\n"
               "  Fe2O3T % (column 2): total iron, which gives FeO only by an iron split (FeOT is all the iron as FeO)\n"
               "  SiO2 % (column 3): no element but oxygen in common with \"FeO\"\n"
               "  1 other header cell is no label (a formula and a unit, such as \"Fe2O3 %\").";
    }
    // clang-format on

    void failures()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, targets);
        QFETCH(QString, from);
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QelCnv::Engine engine;
        const TablePlan plan = TablePlan::make(
            header, {targets, from.isEmpty() ? std::nullopt : std::optional<QString>(from), std::nullopt}, engine);
        QCOMPARE(plan.failureCode, code);
        QCOMPARE(plan.failure, failure);
    }

    void sourceColumnsInFirstUse()
    {
        QelCnv::Engine engine;
        const TablePlan plan =
            TablePlan::make(kRocks, {{"Fe ppm", "Si %", "FeO %"}, std::nullopt, std::nullopt}, engine);
        QCOMPARE(plan.sourceColumns(), (std::vector<qsizetype>{5, 6, 3, 4, 2}));
    }

    void defaultUnit()
    {
        QelCnv::Engine engine;
        const TablePlan plan =
            TablePlan::make({"SAMPLE", "SIO2", "LOI"}, {{"Si ppm"}, std::nullopt, QStringLiteral("%")}, engine);
        QVERIFY2(plan.planned(), qPrintable(plan.failure));
        QCOMPARE(plan.header.at(1).label->text(), QStringLiteral("SiO2 %"));
        QVERIFY(!plan.header.at(2).label);
    }
};

QTEST_APPLESS_MAIN(TablePlanTest)
#include "tst_table_plan.moc"
