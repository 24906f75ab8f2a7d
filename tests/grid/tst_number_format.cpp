// Number texts of grid cells: "#.####" and the default format, regional.
#include "grid/NumberFormat.h"
#include "grid/SheetModel.h"

#include <QelCnv/Error.h>

#include <QLocale>
#include <QtTest>

using namespace QelCnv;

class NumberFormatTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void numberTexts_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        const QString four = QStringLiteral("#.####");
        QTest::newRow("#.#### whole number") << four << 20.0 << c << "20";
        QTest::newRow("#.#### single cut to four decimals") << four << double(11.18944f) << c << "11.1894";
        QTest::newRow("#.#### single rounded up") << four << double(66.66666f) << c << "66.6667";
        QTest::newRow("#.#### zero") << four << 0.0 << c << "0";
        QTest::newRow("#.#### leading zero kept") << four << 0.5 << c << "0.5";
        QTest::newRow("#.#### half rounds away from zero") << four << double(0.00005f) << c << "0.0001";
        QTest::newRow("#.#### carry into the integer") << four << double(1.99999f) << c << "2";
        QTest::newRow("#.#### tiny negative is zero") << four << -0.00001 << c << "0";
        QTest::newRow("#.#### negative") << four << double(-3.14159f) << c << "-3.1416";
        QTest::newRow("#.#### large single") << four << double(123456.8f) << c << "123456.8";
        QTest::newRow("#.#### decimal comma") << four << double(11.18944f) << german << "11,1894";
        QTest::newRow("default single as a person reads it") << "" << double(18.0152f) << c << "18.0152";
        QTest::newRow("default whole number") << "General" << 3.0 << c << "3";
        QTest::newRow("default decimal comma") << "" << double(100.0869f) << german << "100,0869";
    }

    void numberTexts()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        SheetModel sheet;
        sheet.setGridCellNumber(1, 1, value);
        sheet.setGridNumberFormat(format);
        QTEST(sheet.GridCellText(1, 1), "text");
    }

    void formatLeavesTextsAlone()
    {
        SheetModel sheet;
        sheet.setGridCellText(1, 1, QStringLiteral("At.%"));
        sheet.setGridNumberFormat(QStringLiteral("#.####"));
        QCOMPARE(sheet.GridCellText(1, 1), QStringLiteral("At.%"));
        sheet.setGridCellNumber(1, 1, 0.123456);
        QCOMPARE(sheet.GridCellText(1, 1), QStringLiteral("0.1235"));
    }

    void unknownFormatIsRefused()
    {
        SheetModel sheet;
        QVERIFY_THROWS_EXCEPTION(Error, sheet.setGridNumberFormat(QStringLiteral("0.00%")));
    }
};

QTEST_GUILESS_MAIN(NumberFormatTest)
#include "tst_number_format.moc"
