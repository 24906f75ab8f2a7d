// Which column each target label is converted from.
#include "ConversionPlan.h"

#include <QelCnv/Engine.h>

#include <QtTest>

using QelCnv::Cli::ColumnConversion;
using QelCnv::Cli::ConversionRequest;

class ConversionPlanTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void choosesSources_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("from");    // "" for none
        QTest::addColumn<QList<int>>("columns"); // 0-based per target; empty when the plan fails
        QTest::addColumn<QString>("failure");
        const QStringList rocks{"Sample", "Date", "SiO2 %", "Fe2O3 %", "FeOT %", "Ba ppm"};
        QTest::newRow("first column sharing the element") << rocks << QStringList{"Fe ppm"} << "" << QList<int>{3} << "";
        QTest::newRow("each target its own") << rocks << QStringList{"Si %", "BaO %", "FeO %"} << ""
                                             << QList<int>{2, 5, 3} << "";
        QTest::newRow("oxygen alone links nothing") << QStringList{"SiO2 %", "FeTOT %"} << QStringList{"FeO %"} << ""
                                                    << QList<int>{1} << "";
        QTest::newRow("other cells are never sources") << QStringList{"Fe", "Fe2O3 PPM", "Sample", "Fe2O3 %"}
                                                       << QStringList{"Fe %"} << "" << QList<int>{3} << "";
        QTest::newRow("from for every target") << rocks << QStringList{"Fe %", "O %"} << "FeOT %" << QList<int>{4, 4}
                                               << "";
        QTest::newRow("from by its label") << rocks << QStringList{"Fe %"} << "FeO  %" << QList<int>{4} << "";
        QTest::newRow("no source") << rocks << QStringList{"Zr ppm"} << "" << QList<int>{}
                                   << "no column converts to \"Zr ppm\"";
        QTest::newRow("oxygen has no automatic source") << rocks << QStringList{"O %"} << "" << QList<int>{}
                                                        << "no column converts to \"O %\"";
        QTest::newRow("from not in the header") << rocks << QStringList{"Mg %"} << "MgO %" << QList<int>{}
                                                << "--from \"MgO %\" names no column of the header";
        QTest::newRow("from that does not convert") << rocks << QStringList{"Si %"} << "Ba ppm" << QList<int>{}
                                                    << "no column converts to \"Si %\"";
    }

    void choosesSources()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, targets);
        QFETCH(QString, from);
        QFETCH(QList<int>, columns);
        QFETCH(QString, failure);
        ConversionRequest request{targets, from.isEmpty() ? std::nullopt : std::optional<QString>(from)};
        QelCnv::Engine engine;
        const auto plan = QelCnv::Cli::planConversions(header, request, engine);
        if (!failure.isEmpty()) {
            QCOMPARE(std::get<QString>(plan), failure);
            return;
        }
        QList<int> chosen;
        for (const ColumnConversion &conversion : std::get<std::vector<ColumnConversion>>(plan))
            chosen.append(int(conversion.sourceColumn));
        QCOMPARE(chosen, columns);
    }

    void checksLabels_data()
    {
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("failure"); // "" when every text is a label
        QTest::newRow("labels") << QStringList{"Fe ppm", "Cl g/l"} << "FeOT %" << "";
        QTest::newRow("target without unit") << QStringList{"Fe ppm", "Fe"} << ""
                                             << "--to \"Fe\" is no label (a formula, a blank and \"%\", \"ppm\", "
                                                "\"ppb\" or \"g/l\")";
        QTest::newRow("source in upper case") << QStringList{"Fe ppm"} << "Fe2O3 PPM"
                                              << "--from \"Fe2O3 PPM\" is no label (a formula, a blank and \"%\", "
                                                 "\"ppm\", \"ppb\" or \"g/l\")";
    }

    void checksLabels()
    {
        QFETCH(QStringList, targets);
        QFETCH(QString, from);
        QFETCH(QString, failure);
        const ConversionRequest request{targets, from.isEmpty() ? std::nullopt : std::optional<QString>(from)};
        QCOMPARE(QelCnv::Cli::invalidLabel(request).value_or(QString()), failure);
    }

    void tellsTheSource()
    {
        ColumnConversion conversion;
        conversion.targetText = QStringLiteral("Fe ppm");
        conversion.sourceText = QStringLiteral("Fe2O3 %");
        conversion.sourceColumn = 4;
        QCOMPARE(QelCnv::Cli::sourceLine(conversion), QStringLiteral("Fe ppm <- Fe2O3 % (column 5)"));
    }
};

QTEST_APPLESS_MAIN(ConversionPlanTest)
#include "tst_cli_conversion_plan.moc"
