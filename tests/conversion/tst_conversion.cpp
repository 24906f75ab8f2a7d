// Amounts converted between formulas, and between formulas and units.
#include <QelCnv/Constants.h>
#include <QelCnv/Engine.h>

#include "common/NumberText.h"
#include "conversion/AutomaticDigits.h"
#include "conversion/FormatSplitting.h"
#include "conversion/FormulaConversion.h"
#include "conversion/UnitTable.h"

#include <QtTest>

using namespace QelCnv;

class ConversionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void convert_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qint16>("digits");
        QTest::addColumn<QString>("result");
        QTest::addColumn<qint16>("digitsAfter");
        QTest::newRow("Fe to Fe2O3, 2 decimals") << "Fe" << "10" << "Fe2O3" << qint16(2) << "14.3" << qint16(2);
        QTest::newRow("automatic digits, 10") << "Fe" << "10" << "Fe2O3" << AutomaticDigits << "14" << qint16(0);
        QTest::newRow("automatic digits, 10.0") << "Fe" << "10.0" << "Fe2O3" << AutomaticDigits << "14.3" << qint16(1);
        QTest::newRow("automatic digits, factor 1") << "Fe" << "1.000" << "Fe" << AutomaticDigits << "1" << qint16(3);
        QTest::newRow("Fe2O3 to Fe") << "Fe2O3" << "1" << "Fe" << qint16(7) << "0.6994255" << qint16(7);
        QTest::newRow("to tens") << "Fe" << "1000" << "Fe2O3" << qint16(-1) << "1430" << qint16(-1);
        QTest::newRow("oxygen is never common") << "Fe2O3" << "1" << "SiO2" << qint16(2) << "kept" << qint16(2);
        QTest::newRow("refused formula") << "Fe+" << "1" << "Fe2O3" << qint16(2) << "kept" << qint16(2);
        QTest::newRow("value no number") << "Fe" << "abc" << "Fe2O3" << qint16(2) << "kept" << qint16(2);
        QTest::newRow("value beyond double") << "Fe" << "1.7E308" << "Fe2O3" << qint16(2) << "kept" << qint16(2);
        QTest::newRow("rounding fails") << "Fe" << "10" << "Fe2O3" << qint16(40) << "-999" << qint16(40);
        QTest::newRow("automatic digits, small result keeps a digit")
            << "UH3" << "10" << "H2" << AutomaticDigits << "0.1" << qint16(1);
        QTest::newRow("automatic digits, result would round to 0")
            << "UH3" << "0.1" << "H2" << AutomaticDigits << "0.0013" << qint16(4);
        QTest::newRow("automatic digits overflow keep the raw text")
            << "Fe" << "1" + QString(40000, QLatin1Char(' ')) << "Fe" << AutomaticDigits << "1" << AutomaticDigits;
    }
    // clang-format on
    void convert()
    {
        QFETCH(QString, from);
        QFETCH(QString, value);
        QFETCH(QString, to);
        QFETCH(qint16, digits);
        QFETCH(QString, result);
        QFETCH(qint16, digitsAfter);
        Engine engine;
        QString output = QStringLiteral("kept");
        engine.Convert(from, value, to, output, digits);
        QCOMPARE(output, result);
        QCOMPARE(digits, digitsAfter);
    }

    // clang-format off
    void convertWithUnits_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qint16>("digits");
        QTest::addColumn<QString>("result");
        QTest::newRow("Fe % to Fe2O3 ppm") << "/" << "Fe/%" << "10" << "Fe2O3/ppm" << qint16(0) << "142974";
        QTest::newRow("oxygen of a single-element output") << "/" << "Fe2O3/%" << "100" << "O/%" << qint16(2) << "30.06";
        QTest::newRow("units only") << "/" << "Fe/%" << "10" << "Fe/ppm" << qint16(2) << "100000";
        QTest::newRow("ppb") << "/" << "Fe/ppm" << "1" << "Fe/ppb" << qint16(0) << "1000";
        QTest::newRow("g/l after the separator") << "/" << "Fe2O3/g/l" << "1" << "Fe2O3/%" << qint16(2) << "0.1";
        QTest::newRow("percent to g/l") << "/" << "Fe/%" << "1" << "Fe/g/l" << qint16(4) << "10";
        QTest::newRow("g/l with another separator") << ";" << "Fe2O3;g/l" << "1" << "Fe2O3;%" << qint16(3) << "0.1";
        QTest::newRow("unit behind the second separator") << "/" << "Fe2O3/x/ppm" << "1" << "Fe2O3/%" << qint16(4)
                                                          << "0.0001";
        QTest::newRow("blanks kept, unknown unit is %") << "/" << "Fe2O3 / ppm" << "1" << "Fe2O3/%" << qint16(2) << "1";
        QTest::newRow("upper-case unit unknown") << "/" << "Fe2O3/PPM" << "1" << "Fe2O3/%" << qint16(2) << "1";
        QTest::newRow("no separator") << "/" << "Fe2O3" << "1" << "Fe2O3/%" << qint16(2) << "0";
        QTest::newRow("empty separator") << "" << "Fe/%" << "1" << "Fe/%" << qint16(2) << "0";
        QTest::newRow("no common element") << "/" << "Fe2O3/%" << "100" << "SiO2/%" << qint16(2) << "0";
        QTest::newRow("value no number") << "/" << "Fe/%" << "x" << "Fe/%" << qint16(2) << "0";
        QTest::newRow("automatic, result below 1")
            << "/" << "Fe/ppm" << "1.5" << "Fe/%" << AutomaticDigits << "0.00015";
        QTest::newRow("multi-character separator skipped whole") << "//" << "Fe//ppm" << "1" << "Fe//%" << qint16(4)
                                                                 << "0.0001";
        QTest::newRow("multi-character separator, % to ppm") << "//" << "Fe//%" << "10" << "Fe2O3//ppm" << qint16(2)
                                                             << "142974.5";
        QTest::newRow("multi-character separator, g/l") << "//" << "Fe//g/l" << "10" << "Fe2O3//ppm" << qint16(2)
                                                        << "14297.45";
        QTest::newRow("separator with blanks") << " / " << "Fe2O3 / ppm" << "1" << "Fe2O3 / %" << qint16(4) << "0.0001";
        QTest::newRow("suffix mode") << "?" << "Fe2O3 %" << "1" << "Fe ppm" << qint16(0) << "6994";
        QTest::newRow("suffix mode, TOT") << "?" << "FeTOT ppm" << "1" << "Fe2O3 %" << qint16(4) << "0.0001";
        QTest::newRow("suffix mode, run ends at bracket") << "?" << "Fe2(SO4)3 %" << "1" << "Fe %" << qint16(4) << "1";
        QTest::newRow("suffix mode, leading bracket") << "?" << "(NH4)2SO4 %" << "1" << "N %" << qint16(4) << "0.212";
        QTest::newRow("suffix mode, input without unit") << "?" << "Fe2O3" << "1" << "Fe %" << qint16(2) << "0";
        QTest::newRow("suffix mode, g/l unknown") << "?" << "Fe2O3 g/l" << "1" << "Fe %" << qint16(2) << "0";
        QTest::newRow("suffix mode, output without unit") << "?" << "Fe2O3 %" << "1" << " Fe " << qint16(4) << "0.6994";
        QTest::newRow("suffix mode, subscripts") << "?" << QString::fromUtf8("Fe₂O₃ %") << "1" << "Fe %" << qint16(4)
                                                 << "0.6994";
    }
    // clang-format on
    void convertWithUnits()
    {
        QFETCH(QString, separator);
        QFETCH(QString, from);
        QFETCH(QString, value);
        QFETCH(QString, to);
        QFETCH(qint16, digits);
        QFETCH(QString, result);
        Engine engine;
        engine.setSeparator(separator);
        QString output = QStringLiteral("before");
        engine.Convert2(from, value, to, output, digits);
        QCOMPARE(output, result);
    }

    // clang-format off
    // The formula before the first separator, the unit behind the whole first
    // or second one; a one-character separator splits as it always did.
    void splitsAtSeparator_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("unit");
        QTest::newRow("slash") << "Fe2O3/ppm" << "/" << "Fe2O3" << "ppm";
        QTest::newRow("slash, unit behind the second") << "Fe2O3/x/ppm" << "/" << "Fe2O3" << "ppm";
        QTest::newRow("slash, g/l whole") << "Fe/g/l" << "/" << "Fe" << "g/l";
        QTest::newRow("slash, g/l behind the second") << "Fe/x/g/l" << "/" << "Fe" << "g/l";
        QTest::newRow("slash, none") << "Fe2O3" << "/" << "" << "";
        QTest::newRow("double slash, g/l") << "Fe//g/l" << "//" << "Fe" << "g/l";
        QTest::newRow("double slash, ppm") << "Fe//ppm" << "//" << "Fe" << "ppm";
        QTest::newRow("double slash, unit behind the second") << "Fe2O3//x//ppm" << "//" << "Fe2O3" << "ppm";
        QTest::newRow("double slash, no second inside the first") << "Fe///ppm" << "//" << "Fe" << "/ppm";
        QTest::newRow("double slash at the end") << "Fe//" << "//" << "Fe" << "";
        QTest::newRow("blank slash blank") << "Fe2O3 / ppm" << " / " << "Fe2O3" << "ppm";
        QTest::newRow("word") << "Fe in ppm" << " in " << "Fe" << "ppm";
    }
    // clang-format on
    void splitsAtSeparator()
    {
        QFETCH(QString, format);
        QFETCH(QString, separator);
        QFETCH(QString, formula);
        QFETCH(QString, unit);
        const UnitTable units;
        const FormulaAndUnit split = splitAtSeparator(format, separator, units);
        QCOMPARE(split.formula, formula);
        QCOMPARE(split.unit.toString(), unit);
    }

    // clang-format off
    // Automatic digits (-999): the input's digit count decides the decimals,
    // unless they would round a nonzero value to 0; then the value keeps as
    // many significant digits as the input has.
    void automaticDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("unrounded");
        QTest::addColumn<qint16>("digits");
        QTest::addColumn<QString>("result");
        QTest::addColumn<qint16>("digitsAfter");
        const qint16 automatic = AutomaticDigits;
        QTest::newRow("C 10 -> 14.29") << "C" << "10" << "14.2974486350854" << automatic << "14" << qint16(0);
        QTest::newRow("C large value to ten thousands") << "C" << "1" << "12345.6" << automatic << "10000" << qint16(-4);
        QTest::newRow("C 0.5 rounds to 1") << "C" << "1" << "0.5" << automatic << "1" << qint16(0);
        QTest::newRow("C 0.49 would round to 0") << "C" << "1" << "0.49" << automatic << "0.5" << qint16(1);
        QTest::newRow("C two digits of 0.001234") << "C" << "1.5" << "0.001234" << automatic << "0.0012" << qint16(4);
        QTest::newRow("C power of ten 0.1") << "C" << "1" << "0.1" << automatic << "0.1" << qint16(1);
        QTest::newRow("C power of ten 0.001") << "C" << "1.5" << "0.001" << automatic << "0.001" << qint16(4);
        QTest::newRow("C just below a power of ten") << "C" << "1" << "0.0999999999999999" << automatic << "0.1"
                                                     << qint16(2);
        QTest::newRow("C exponent form") << "C" << "1.5" << "1.234E-05" << automatic << "1.2E-05" << qint16(6);
        QTest::newRow("C negative, the sign counts") << "C" << "-1" << "-0.04" << automatic << "-0.04" << qint16(3);
        QTest::newRow("C zero stays 0") << "C" << "1" << "0" << automatic << "0" << qint16(0);
        QTest::newRow("C chosen digits may give 0") << "C" << "1.5" << "0.001234" << qint16(2) << "0" << qint16(2);
        QTest::newRow("de 10,0 -> 14,29") << "de_DE" << "10,0" << "14,2974486350854" << automatic << "14,3" << qint16(1);
        QTest::newRow("de two digits of 0,001234") << "de_DE" << "1,5" << "0,001234" << automatic << "0,0012"
                                                   << qint16(4);
        QTest::newRow("en 10.0 -> 14.29") << "en_US" << "10.0" << "14.2974486350854" << automatic << "14.3" << qint16(1);
        // Arabic and Persian locales write the decimal separator U+066B and have digits and minus signs of their own.
        QTest::newRow("ar 10٫0 -> 14٫29") << "ar_EG" << "10٫0" << "14٫2974486350854" << automatic
                                                    << "14٫3" << qint16(1);
        QTest::newRow("ar native 10 -> 14") << "ar_EG" << "١٠" << "14٫2974486350854" << automatic << "14"
                                            << qint16(0);
        QTest::newRow("fa two digits of 0٫001234") << "fa_IR" << "۱٫۵" << "0٫001234" << automatic
                                                        << "0٫0012" << qint16(4);
        QTest::newRow("fa minus with its bidi mark counts once") << "fa_IR" << "‎−۱" << "-0٫04"
                                                                 << automatic << "-0٫04" << qint16(3);
    }
    // clang-format on
    void automaticDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, input);
        QFETCH(QString, unrounded);
        QFETCH(qint16, digits);
        QFETCH(QString, result);
        QFETCH(qint16, digitsAfter);
        QLocale::setDefault(QLocale(locale));
        QString output = unrounded;
        roundToDigits(NumberText::Format::regional(), input, output, digits);
        QCOMPARE(output, result);
        QCOMPARE(digits, digitsAfter);
    }

    // clang-format off
    // The automatic digits worked out from the product's number, and where the
    // product's text decides instead; the numbers give what the text gives.
    void automaticDigitsFromNumbers_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("product");
        QTest::addColumn<bool>("fromNumbers");
        QTest::addColumn<qint16>("digits");
        QTest::addColumn<QString>("result");
        QTest::newRow("10 -> 14.29") << "." << "10" << 14.2974486350854 << true << qint16(0) << "14";
        QTest::newRow("12.5 -> thousands") << "." << "12.5" << 178717.9 << true << qint16(-3) << "179000";
        QTest::newRow("comma 12,5 -> thousands") << "," << "12,5" << 178717.9 << true << qint16(-3) << "179000";
        QTest::newRow("0.5 rounds to 1") << "." << "1" << 0.5 << true << qint16(0) << "1";
        QTest::newRow("two digits of 0.001234") << "." << "1.5" << 0.001234 << true << qint16(4) << "0.0012";
        QTest::newRow("zero") << "." << "1.00" << 0.0 << true << qint16(2) << "0";
        QTest::newRow("negative zero writes 0") << "." << "1.00" << -0.0 << true << qint16(2) << "0";
        QTest::newRow("negative, the sign counts") << "." << "-1" << -0.04 << true << qint16(3) << "-0.04";
        QTest::newRow("exponent form") << "." << "1.5" << 1.234e-05 << true << qint16(6) << "1.2E-05";
        QTest::newRow("exponent form, one digit") << "." << "1.5" << 1e-05 << true << qint16(6) << "1E-05";
        QTest::newRow("rounds up to 0.0001") << "." << "1" << 0.00009999999999999999 << true << qint16(4)
                                             << "0.0001";
        QTest::newRow("rounds up to 1E+14") << "." << "1" << 99999999999999.99 << true << qint16(-14)
                                            << "1E+14";
        QTest::newRow("Arabic separator") << QString(QChar(0x066B)) << "1٫5" << 0.001234 << true << qint16(4)
                                          << "0٫0012";
        QTest::newRow("1E+15 and beyond: the text") << "." << "1" << 1e15 << false << qint16(0) << "";
        QTest::newRow("below 1E-13: the text") << "." << "1" << 1e-14 << false << qint16(0) << "";
        QTest::newRow("an exact half of 15 digits: the text") << "." << "1" << 123456789012345.5 << false
                                                              << qint16(0) << "";
        QTest::newRow("a separator of two characters: the text") << ".." << "1" << 14.3 << false << qint16(0)
                                                                 << "";
        QTest::newRow("an amount beyond 32,767 characters: the text") << "." << QString(33000, u'0') << 14.3 << false
                                                                      << qint16(0) << "";
    }
    // clang-format on
    void automaticDigitsFromNumbers()
    {
        QFETCH(QString, separator);
        QFETCH(QString, input);
        QFETCH(double, product);
        QFETCH(bool, fromNumbers);
        const NumberText::Format format(separator);
        const std::optional<AutomaticRounding> rounding = automaticRounding(format, input, product);
        QCOMPARE(rounding.has_value(), fromNumbers);
        if (!rounding)
            return;
        QFETCH(qint16, digits);
        QFETCH(QString, result);
        QCOMPARE(rounding->digits, digits);
        QCOMPARE(format.fromSingle(rounding->rounded), result);
        QString text = format.fromDouble(product);
        qint16 textDigits = AutomaticDigits;
        roundToDigits(format, input, text, textDigits);
        QCOMPARE(textDigits, digits);
        QCOMPARE(text, result);
    }

    // clang-format off
    void automaticDigitsWithUnits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::addColumn<qint16>("digitsAfter");
        QTest::newRow("C NaCl 90 g/l as Na %") << "C" << "NaCl;g/l" << "90" << "Na;%" << "3.5" << qint16(1);
        QTest::newRow("C NaCl 9 g/l as Na %") << "C" << "NaCl;g/l" << "9" << "Na;%" << "0.4" << qint16(1);
        QTest::newRow("de NaCl 9 g/l as Na %") << "de_DE" << "NaCl;g/l" << "9" << "Na;%" << "0,4" << qint16(1);
        QTest::newRow("C Fe 1.5 ppm as %") << "C" << "Fe;ppm" << "1.5" << "Fe;%" << "0.00015" << qint16(5);
        QTest::newRow("C zero") << "C" << "Fe;%" << "0" << "Fe;ppm" << "0" << qint16(0);
        QTest::newRow("en NaCl 90 g/l as Na %") << "en_US" << "NaCl;g/l" << "90" << "Na;%" << "3.5" << qint16(1);
        QTest::newRow("ar NaCl 9 g/l as Na %") << "ar_EG" << "NaCl;g/l" << "٩" << "Na;%" << "0٫4" << qint16(1);
        QTest::newRow("fa NaCl 90 g/l as Na %") << "fa_IR" << "NaCl;g/l" << "۹۰" << "Na;%" << "3٫5"
                                                << qint16(1);
    }
    // clang-format on
    void automaticDigitsWithUnits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, from);
        QFETCH(QString, value);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QFETCH(qint16, digitsAfter);
        QLocale::setDefault(QLocale(locale));
        Engine engine;
        engine.setSeparator(QStringLiteral(";"));
        QString output;
        qint16 digits = AutomaticDigits;
        engine.Convert2(from, value, to, output, digits);
        QCOMPARE(output, result);
        QCOMPARE(digits, digitsAfter);
    }

    // The answer is written into the caller's text in place; a copy of it that
    // the caller keeps stays as it was, whatever the answer.
    void outputSharedWithACopy_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<qint16>("digits");
        QTest::addColumn<QString>("result");
        QTest::newRow("two decimals") << "Fe/%" << qint16(2) << "142974.5";
        QTest::newRow("automatic digits") << "Fe/%" << AutomaticDigits << "140000";
        QTest::newRow("no conversion") << "Si/%" << qint16(2) << "0";
    }
    void outputSharedWithACopy()
    {
        QFETCH(QString, from);
        QFETCH(qint16, digits);
        QFETCH(QString, result);
        Engine engine;
        QString output(40, u'x');
        const QString copy = output;
        engine.Convert2(from, QStringLiteral("10"), QStringLiteral("Fe2O3/ppm"), output, digits);
        QCOMPARE(output, result);
        QCOMPARE(copy, QString(40, u'x'));
    }

    void decimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Engine engine;
        QString output;
        qint16 digits = AutomaticDigits;
        engine.Convert(QStringLiteral("Fe"), QStringLiteral("10,0"), QStringLiteral("Fe2O3"), output, digits);
        QCOMPARE(output, QStringLiteral("14,3"));
        QCOMPARE(digits, qint16(1));
        digits = 2;
        engine.Convert2(QStringLiteral("Fe/%"), QStringLiteral("1,5"), QStringLiteral("Fe2O3/%"), output, digits);
        QCOMPARE(output, QStringLiteral("2,14"));
    }

    void reportShowsTheOutputFormula()
    {
        Engine engine;
        engine.setShowOutput(true);
        QString output;
        qint16 digits = 2;
        engine.Convert(QStringLiteral("Fe"), QStringLiteral("1"), QStringLiteral("Fe2O3"), output, digits);
        QVERIFY(engine.reportText().startsWith(QStringLiteral("Fe2O3\r\n")));
    }
};

QTEST_APPLESS_MAIN(ConversionTest)
#include "tst_conversion.moc"
