// Rounding in single precision, halves upwards, -999 on failure.
#include "conversion/Rounding.h"

#include <QelCnv/Constants.h>

#include <QtTest>

#include <bit>
#include <cmath>

using namespace QelCnv;

class RoundingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The scales the rounding uses are std::pow's own, bit for bit, tables or not.
    void powersOfTen()
    {
        volatile double ten = 10.0; // std::pow at run time, as the rounding calls it
        for (int desim = -400; desim <= 400; ++desim) {
            const double expected = std::pow(ten, double(desim));
            QVERIFY2(std::bit_cast<quint64>(powerOfTen(qint16(desim))) == std::bit_cast<quint64>(expected),
                     qPrintable(QString::number(desim)));
        }
    }

    void rounds_data()
    {
        QTest::addColumn<QVariant>("luku");
        QTest::addColumn<int>("desim");
        QTest::addColumn<QString>("result");
        QTest::newRow("1234.5 to hundreds") << QVariant(1234.5) << -2 << "1200";
        QTest::newRow("2.5 half up") << QVariant(2.5) << 0 << "3";
        QTest::newRow("-2.5 half up") << QVariant(-2.5) << 0 << "-2";
        QTest::newRow("0.125 just at the half") << QVariant(0.125) << 2 << "0.13";
        QTest::newRow("0.12499 below the half") << QVariant(0.12499) << 2 << "0.12";
        QTest::newRow("1.005, scaled value rounded to single") << QVariant(1.005) << 2 << "1.01";
        QTest::newRow("text in the locale") << QVariant(QStringLiteral("14.2974486350854")) << 2 << "14.3";
        QTest::newRow("empty is 0") << QVariant() << 2 << "0";
        QTest::newRow("true is -1") << QVariant(true) << 0 << "-1";
        QTest::newRow("integer") << QVariant(qint16(7)) << 1 << "7";
        QTest::newRow("tiny scale gives 0") << QVariant(5.0) << -40 << "0";
        QTest::newRow("text no number") << QVariant(QStringLiteral("abc")) << 2 << "-999";
        QTest::newRow("scaled beyond single") << QVariant(14.2976) << 40 << "-999";
        QTest::newRow("scale infinite") << QVariant(0.0) << 400 << "-999";
        QTest::newRow("scale zero") << QVariant(5.0) << -400 << "-999";
        QTest::newRow("value beyond single") << QVariant(1e39) << 0 << "-999";
        QTest::newRow("most decimals") << QVariant(1.5) << 32767 << "-999";
        QTest::newRow("fewest decimals") << QVariant(1.5) << -32768 << "-999";
        QTest::newRow("list is a type mismatch") << QVariant(QVariantList{1}) << 0 << "-999";
    }
    void rounds()
    {
        QFETCH(QVariant, luku);
        QFETCH(int, desim);
        QFETCH(QString, result);
        const QVariant rounded = roundValue(luku, qint16(desim));
        QCOMPARE(roundedText(rounded, NumberText::Format::regional()), result);
        QCOMPARE(rounded.typeId(), result == QLatin1String("-999") ? QMetaType::Short : QMetaType::Float);
    }

    void regionalText()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(roundedText(roundValue(QStringLiteral("14,2974"), 2), NumberText::Format::regional()),
                 QStringLiteral("14,3"));
        QCOMPARE(roundValue(QStringLiteral("14.2974"), 2), QVariant::fromValue<qint16>(QelCnv::RoundingFailed));
    }
};

QTEST_APPLESS_MAIN(RoundingTest)
#include "tst_rounding.moc"
