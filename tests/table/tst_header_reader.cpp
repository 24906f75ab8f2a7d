// Header cells of lab tables read into labels: the unit as labs write it,
// formulas that must analyse without a finding, names in capitals, water,
// total marks, and the default unit.
#include <QelCnv/ColumnLabel.h>
#include <QelCnv/Error.h>

#include <QtTest>

using QelCnv::ColumnLabel;
using QelCnv::HeaderReader;
using QelCnv::HeaderReading;

class HeaderReaderTest : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void labels_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("defaultUnit"); // "" for none
        QTest::addColumn<QString>("formula");     // "" for no label
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("total");
        QTest::newRow("formula and unit") << "Fe2O3 %" << "" << "Fe2O3" << "%" << false;
        QTest::newRow("blanks around") << "  SiO2   ppm " << "" << "SiO2" << "ppm" << false;
        QTest::newRow("wt%") << "SiO2 wt%" << "" << "SiO2" << "%" << false;
        QTest::newRow("wt.% in parentheses") << "SiO2 (wt.%)" << "" << "SiO2" << "%" << false;
        QTest::newRow("wt with a blank") << "SiO2 wt %" << "" << "SiO2" << "%" << false;
        QTest::newRow("pct") << "CaO pct" << "" << "CaO" << "%" << false;
        QTest::newRow("underscore") << "Ba_ppm" << "" << "Ba" << "ppm" << false;
        QTest::newRow("micrograms per gram in brackets") << "Ba [\u00b5g/g]" << "" << "Ba" << "ppm" << false;
        QTest::newRow("Greek mu") << "Ba \u03bcg/g" << "" << "Ba" << "ppm" << false;
        QTest::newRow("ug/g") << "Sr ug/g" << "" << "Sr" << "ppm" << false;
        QTest::newRow("mg/kg") << "Ni mg/kg" << "" << "Ni" << "ppm" << false;
        QTest::newRow("mg/L is ppm") << "Cl mg/L" << "" << "Cl" << "ppm" << false;
        QTest::newRow("ng/g is ppb") << "Au ng/g" << "" << "Au" << "ppb" << false;
        QTest::newRow("ug/L is ppb") << "As ug/L" << "" << "As" << "ppb" << false;
        QTest::newRow("g/L") << "NaCl g/L" << "" << "NaCl" << "g/l" << false;
        QTest::newRow("unit in capitals") << "Fe2O3 PPM" << "" << "Fe2O3" << "ppm" << false;
        QTest::newRow("total mark") << "FeOT %" << "" << "FeO" << "%" << true;
        QTest::newRow("total mark TOT") << "FeTOT %" << "" << "Fe" << "%" << true;
        QTest::newRow("a t ending a symbol") << "Pt ppb" << "" << "Pt" << "ppb" << false;
        QTest::newRow("water above 110 degrees") << "H2O+ %" << "" << "H2O" << "%" << false;
        QTest::newRow("water below, minus sign") << "H2O\u2212 %" << "" << "H2O" << "%" << false;
        QTest::newRow("water, published name") << "H2OP" << "%" << "H2O" << "%" << false;
        QTest::newRow("capitals") << "SIO2 %" << "" << "SiO2" << "%" << false;
        QTest::newRow("capitals, unit attached") << "SIO2(WT%)" << "" << "SiO2" << "%" << false;
        QTest::newRow("capitals, total") << "FE2O3T(WT%)" << "" << "Fe2O3" << "%" << true;
        QTest::newRow("capitals, FeO total") << "FEOT(WT%)" << "" << "FeO" << "%" << true;
        QTest::newRow("capitals, element") << "NI(PPM)" << "" << "Ni" << "ppm" << false;
        QTest::newRow("capitals, common oxide") << "MNO %" << "" << "MnO" << "%" << false;
        QTest::newRow("capitals, cobalt oxide") << "COO %" << "" << "CoO" << "%" << false;
        QTest::newRow("capitals, sulfur trioxide") << "SO3 %" << "" << "SO3" << "%" << false;
        QTest::newRow("capitals, default unit") << "CR2O3" << "%" << "Cr2O3" << "%" << false;
        QTest::newRow("capitals, element before formula") << "CO ppm" << "" << "Co" << "ppm" << false;
        QTest::newRow("capitals, no known name") << "NH4 ppm" << "" << "NH4" << "ppm" << false;
        QTest::newRow("no unit") << "SIO2" << "" << "" << "" << false;
        QTest::newRow("loss on ignition") << "LOI %" << "" << "" << "" << false;
        QTest::newRow("loss on ignition, default unit") << "LOI" << "%" << "" << "" << false;
        QTest::newRow("total") << "Total %" << "" << "" << "" << false;
        QTest::newRow("sum") << "Sum %" << "" << "" << "" << false;
        QTest::newRow("magnesium number") << "Mg# %" << "" << "" << "" << false;
        QTest::newRow("latitude is no total lanthanum") << "LAT" << "%" << "" << "" << false;
        QTest::newRow("sample") << "Sample" << "%" << "" << "" << false;
        QTest::newRow("unit alone") << "%" << "" << "" << "" << false;
        QTest::newRow("unit without blank") << "SiO2%" << "" << "" << "" << false;
        QTest::newRow("unknown unit") << "SiO2 ppt" << "" << "" << "" << false;
        QTest::newRow("empty") << "" << "%" << "" << "" << false;
    }
    // clang-format on

    void labels()
    {
        QFETCH(QString, header);
        QFETCH(QString, defaultUnit);
        QFETCH(QString, formula);
        QFETCH(QString, unit);
        QFETCH(bool, total);
        HeaderReader reader(defaultUnit.isEmpty() ? std::nullopt : std::optional<QString>(defaultUnit));
        const HeaderReading reading = reader.read(header);
        if (formula.isEmpty()) {
            QVERIFY2(!reading.label, qPrintable(reading.label ? reading.label->text() : QString()));
            QVERIFY(!reading.reason.isEmpty());
            return;
        }
        QVERIFY2(reading.label, qPrintable(reading.reason));
        QCOMPARE(*reading.label, (ColumnLabel{formula, unit, total}));
        QVERIFY(reading.reason.isEmpty());
    }

    // clang-format off
    void reasons_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("reason");
        QTest::newRow("loss on ignition")
            << "LOI %" << "\"LOI\" is no formula: \"L\" is not an element symbol; it is left out of the analysis.";
        QTest::newRow("no unit") << "SiO2" << "\"SiO2\" names no unit (\"%\", \"ppm\", \"ppb\", \"g/l\" or a spelling "
                                             "such as \"wt%\" or \"mg/kg\").";
        QTest::newRow("no formula") << "(wt%)" << "\"(wt%)\" names no formula before its unit.";
        QTest::newRow("empty") << " " << "The header cell is empty.";
    }
    // clang-format on

    void reasons()
    {
        QFETCH(QString, header);
        QFETCH(QString, reason);
        QCOMPARE(HeaderReader().read(header).reason, reason);
    }

    void unitNames()
    {
        QCOMPARE(HeaderReader::unitNamed(u"WT.%"), std::optional<QString>(QStringLiteral("%")));
        QCOMPARE(HeaderReader::unitNamed(u"\u00b5g/kg"), std::optional<QString>(QStringLiteral("ppb")));
        QCOMPARE(HeaderReader::unitNamed(u"ppt"), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(QelCnv::Error, HeaderReader(QStringLiteral("percent")));
    }

    // No common oxide is spelt in capitals like an element symbol or a standard
    // oxide, so that no published header reads two ways.
    void commonOxidesAreUnambiguous()
    {
        HeaderReader reader;
        for (const QString &oxide : HeaderReader::commonOxides()) {
            const HeaderReading reading = reader.read(oxide.toUpper() + QStringLiteral(" %"));
            QVERIFY2(reading.label, qPrintable(oxide + QStringLiteral(": ") + reading.reason));
            QCOMPARE(reading.label->formula, oxide);
        }
    }
};

QTEST_APPLESS_MAIN(HeaderReaderTest)
#include "tst_header_reader.moc"
