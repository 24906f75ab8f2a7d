// Column labels of tables of results, and the factor a conversion multiplies by.
#include <QelCnv/Engine.h>
#include <QelCnv/Label.h>

#include <QtTest>

#include <cmath>

using QelCnv::Label;

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format"); // "" when the text is no label
        QTest::newRow("oxide in percent") << "SiO2 %" << "SiO2/%";
        QTest::newRow("element in ppm") << "Ba ppm" << "Ba/ppm";
        QTest::newRow("grams per litre") << "Cl g/l" << "Cl/g/l";
        QTest::newRow("blanks around") << "  Fe2O3   %  " << "Fe2O3/%";
        QTest::newRow("total iron") << "FeTOT %" << "Fe/%";
        QTest::newRow("total mark in lower case") << "Fetot %" << "Fe/%";
        QTest::newRow("total FeO") << "FeOT %" << "FeO/%";
        QTest::newRow("total Fe2O3") << "Fe2O3T %" << "Fe2O3/%";
        QTest::newRow("platinum keeps its t") << "Pt ppb" << "Pt/ppb";
        QTest::newRow("formula with a blank") << "CuSO4 * 5H2O %" << "CuSO4 * 5H2O/%";
        QTest::newRow("no unit") << "Sample" << "";
        QTest::newRow("formula without blank") << "Fe2O3%" << "";
        QTest::newRow("unit in upper case") << "Fe2O3 PPM" << "";
        QTest::newRow("unit alone") << "  %" << "";
        QTest::newRow("empty") << "" << "";
    }
    // clang-format on

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        const std::optional<Label> label = Label::parse(text);
        QCOMPARE(label.has_value(), !format.isEmpty());
        if (label)
            QCOMPARE(label->format(), format);
    }

    // clang-format off
    void conversionFactor_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<float>("factor"); // NaN: no conversion
        QTest::newRow("Fe to Fe2O3 in ppm") << "Fe/%" << "Fe2O3/ppm" << 14297.449f;
        QTest::newRow("same formula, units") << "Fe/%" << "Fe/ppm" << 10000.0f;
        QTest::newRow("no common element") << "Fe2O3/%" << "SiO2/%" << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("refused formula") << "Na+/%" << "Na/%" << std::numeric_limits<float>::quiet_NaN();
    }
    // clang-format on

    // The factor is the one Convert2 multiplies by: 1 converts to it exactly at 15 digits.
    void conversionFactor()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(float, factor);
        QelCnv::Engine engine;
        const float actual = engine.ConversionFactor(from, to);
        if (std::isnan(factor)) {
            QVERIFY(std::isnan(actual));
            return;
        }
        QCOMPARE(actual, factor);
        QString converted;
        qint16 digits = 15;
        engine.Convert2(from, QStringLiteral("1"), to, converted, digits);
        QCOMPARE(converted.toFloat(), actual);
    }
};

QTEST_APPLESS_MAIN(LabelTest)
#include "tst_label.moc"
