// Why a conversion with units fails or is doubtful: CheckConversion's codes, fields and spans.
#include <QelCnv/Constants.h>
#include <QelCnv/Engine.h>

#include <QtTest>

using QelCnv::Finding;

namespace {

// "field:code@position+length" of each finding, errors marked with "!".
QStringList summary(const QList<Finding> &findings)
{
    QStringList result;
    for (const Finding &f : findings)
        result << QStringLiteral("%1%2:%3@%4+%5")
                      .arg(f.isError() ? "!" : "", f.field, f.code)
                      .arg(f.position)
                      .arg(f.length);
    return result;
}

} // namespace

class ConversionCheckTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void findings_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("inputFormat");
        QTest::addColumn<QString>("inputValue");
        QTest::addColumn<QString>("outputFormat");
        QTest::addColumn<QStringList>("expected");
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("sound") << c << "/" << "Fe/%" << "10" << "Fe2O3/ppm" << QStringList{};
        QTest::newRow("g/l behind the separator") << c << "/" << "Fe/g/l" << "10" << "Fe2O3/%" << QStringList{};
        QTest::newRow("oxide to oxygen") << c << "/" << "Fe2O3/%" << "100" << "O/%" << QStringList{};
        QTest::newRow("comma value under a comma locale") << german << "/" << "Fe/%" << "12,5" << "Fe2O3/%"
                                                           << QStringList{};
        QTest::newRow("no common element") << c << "/" << "Fe2O3/%" << "10" << "SiO2/%"
                                           << QStringList{"!:no-common-element@-1+0"};
        QTest::newRow("oxygen into an oxide") << c << "/" << "O/%" << "10" << "Fe2O3/%"
                                              << QStringList{"!:oxygen-direction@-1+0"};
        QTest::newRow("comma value under a point locale") << c << "/" << "Fe/%" << "12,5" << "Fe2O3/%"
                                                          << QStringList{"!inputValue:not-a-number@0+4"};
        QTest::newRow("empty value") << c << "/" << "Fe/%" << "" << "Fe2O3/%"
                                     << QStringList{"!inputValue:not-a-number@0+0"};
        QTest::newRow("unknown unit") << c << "/" << "Fe/PPM" << "10" << "Fe2O3/%"
                                      << QStringList{"inputFormat:unknown-unit@3+3"};
        QTest::newRow("no separator") << c << "/" << "Fe%" << "10" << "Fe2O3/%"
                                      << QStringList{"!inputFormat:empty-formula@0+3"};
        QTest::newRow("nothing before the separator") << c << "/" << "Fe/%" << "10" << "/%"
                                                      << QStringList{"!outputFormat:empty-formula@0+0"};
        QTest::newRow("refused formula") << c << "/" << "Na+/%" << "10" << "Na2O/%"
                                         << QStringList{"!inputFormat:refused-character@2+1"};
        QTest::newRow("formula without elements") << c << "/" << "Fe/%" << "10" << "Xx/%"
            << QStringList{"outputFormat:unknown-symbol@0+2", "!outputFormat:no-elements@-1+0"};
        QTest::newRow("suffix mode") << c << "?" << "Fe2O3 %" << "10" << "Fe ppm" << QStringList{};
        QTest::newRow("suffix mode, spans behind blanks") << c << "?" << "  Xx %" << "10" << "Fe ppm"
            << QStringList{"inputFormat:unknown-symbol@2+2", "!inputFormat:no-elements@-1+0"};
        QTest::newRow("suffix mode, input without unit") << c << "?" << "Fe2O3" << "10" << "Fe ppm"
            << QStringList{"!inputFormat:empty-formula@0+5"};
        QTest::newRow("negative amount") << c << "/" << "Fe/%" << "-0.5" << "Fe2O3/%"
                                         << QStringList{"inputValue:negative-amount@0+4"};
        QTest::newRow("zero is no negative amount") << c << "/" << "Fe/%" << "-0" << "Fe2O3/%" << QStringList{};
        QTest::newRow("100 % is the whole") << c << "/" << "Fe/%" << "100" << "Fe2O3/%" << QStringList{};
        QTest::newRow("above 100 %") << c << "/" << "Fe/%" << "100.001" << "Fe2O3/%"
                                     << QStringList{"inputValue:above-hundred-percent@0+7"};
        QTest::newRow("above 100 % under a comma locale") << german << "/" << "Fe/%" << "100,001" << "Fe2O3/%"
                                                          << QStringList{"inputValue:above-hundred-percent@0+7"};
        QTest::newRow("1000000 ppm is the whole") << c << "/" << "Fe/ppm" << "1E6" << "Fe2O3/%" << QStringList{};
        QTest::newRow("ppm above the whole") << c << "/" << "Fe/ppm" << "1000001" << "Fe2O3/%"
                                             << QStringList{"inputValue:above-hundred-percent@0+7"};
        QTest::newRow("g/l above the whole") << c << "/" << "Fe/g/l" << "1000.1" << "Fe2O3/%"
                                             << QStringList{"inputValue:above-hundred-percent@0+6"};
        QTest::newRow("an unknown unit is percent") << c << "/" << "Fe/PPM" << "150" << "Fe2O3/%"
            << QStringList{"inputFormat:unknown-unit@3+3", "inputValue:above-hundred-percent@0+3"};
        QTest::newRow("suffix mode, above 100 %") << c << "?" << "Fe %" << "101" << "Fe2O3 %"
                                                  << QStringList{"inputValue:above-hundred-percent@0+3"};
        QTest::newRow("negative amount of a failing conversion") << c << "/" << "Fe2O3/%" << "-5" << "SiO2/%"
            << QStringList{"inputValue:negative-amount@0+2", "!:no-common-element@-1+0"};
        QTest::newRow("suffix mode, output without unit") << c << "?" << "Fe2O3 %" << "10" << "Fe"
            << QStringList{"outputFormat:unknown-unit@2+0"};
    }
    // clang-format on

    void findings()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        QFETCH(QString, inputFormat);
        QFETCH(QString, inputValue);
        QFETCH(QString, outputFormat);
        QLocale::setDefault(locale);
        QelCnv::Engine engine;
        engine.setSeparator(separator);
        QTEST(summary(engine.CheckConversion(inputFormat, inputValue, outputFormat)), "expected");
    }

    // Every error agrees with Convert2: its answer is "0" exactly when there is an error.
    void errorsAgreeWithTheConversion_data() { findings_data(); }

    void errorsAgreeWithTheConversion()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        QFETCH(QString, inputFormat);
        QFETCH(QString, inputValue);
        QFETCH(QString, outputFormat);
        QFETCH(QStringList, expected);
        QLocale::setDefault(locale);
        QelCnv::Engine engine;
        engine.setSeparator(separator);
        QString output;
        qint16 digits = 2;
        engine.Convert2(inputFormat, inputValue, outputFormat, output, digits);
        const bool failed = std::any_of(expected.cbegin(), expected.cend(),
                                        [](const QString &f) { return f.startsWith(QLatin1Char('!')); });
        if (inputValue.isEmpty() || inputValue == QLatin1String("-0"))
            return; // Convert2 reads "" as no number, and zero converts to zero: "0" either way
        QCOMPARE(output == QLatin1String("0"), failed);
    }

    // clang-format off
    void failedAnswersExplained_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("inputValue");
        QTest::addColumn<QString>("outputFormat");
        QTest::addColumn<qint16>("digits");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("1e38 with 2 digits") << c << "1e38" << "Fe/%" << qint16(2) << "-999"
            << "\"1e38\" converts to 6.99425518512726E+37, which single precision cannot round to 2 decimals.";
        QTest::newRow("1e38 with 2 digits, decimal comma") << german << "1e38" << "Fe/%" << qint16(2) << "-999"
            << "\"1e38\" converts to 6,99425518512726E+37, which single precision cannot round to 2 decimals.";
        QTest::newRow("1e300 with 2 digits") << c << "1e300" << "Fe/%" << qint16(2) << "-999"
            << "\"1e300\" converts to 6.99425518512726E+299, beyond single precision.";
        QTest::newRow("12.5 with 40 digits") << c << "12.5" << "Fe/%" << qint16(40) << "-999"
            << "\"12.5\" converts to 8.74281898140907, which single precision cannot round to 40 decimals.";
        QTest::newRow("1e38 with automatic digits") << c << "1e38" << "Fe/%" << QelCnv::AutomaticDigits << "-999"
            << "\"1e38\" converts to 6.99425518512726E+37, which single precision cannot round to the automatic "
               "digits.";
        QTest::newRow("1e308 to ppm") << c << "1e308" << "Fe/ppm" << qint16(0) << "0"
            << "\"1e308\" converts to a value beyond the range of double precision.";
        QTest::newRow("12.5 with 16 digits, sound") << c << "12.5" << "Fe/%" << qint16(16) << "8.742819" << "";
        QTest::newRow("-999 in earnest") << c << "-999" << "Fe2O3/%" << qint16(2) << "-999"
            << "\"-999\" is a negative amount; it is converted as it stands.";
    }
    // clang-format on

    // A request Convert2 answers with -999 (or "0" beyond the double range) is explained
    // with the digits it was given; no failure is left to the "not-converted" fallback.
    void failedAnswersExplained()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, inputValue);
        QFETCH(QString, outputFormat);
        QFETCH(qint16, digits);
        QFETCH(QString, message);
        QLocale::setDefault(locale);
        QelCnv::Engine engine;
        QString answer;
        qint16 used = digits;
        engine.Convert2(QStringLiteral("Fe2O3/%"), inputValue, outputFormat, answer, used);
        QTEST(answer, "answer");
        const QList<Finding> findings =
            engine.CheckConversion(QStringLiteral("Fe2O3/%"), inputValue, outputFormat, digits);
        QCOMPARE(findings.isEmpty(), message.isEmpty());
        if (message.isEmpty())
            return;
        const Finding &first = findings.first();
        QCOMPARE(first.message, message);
        QVERIFY(first.code != QLatin1String("not-converted"));
        QCOMPARE(first.code == QLatin1String("out-of-range"), first.isError());
        if (first.isError()) {
            QCOMPARE(first.field, QStringLiteral("inputValue"));
            QCOMPARE(first.length, inputValue.size());
        }
    }

    // clang-format off
    void messages_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("inputValue");
        QTest::addColumn<QString>("outputFormat");
        QTest::addColumn<QString>("message");
        const QLocale c = QLocale::c();
        QTest::newRow("not a number names the separator") << c << "12,5" << "Fe2O3/%"
            << "\"12,5\" is not a number here: the decimal separator is \".\".";
        QTest::newRow("not a number under a comma locale") << QLocale(QLocale::German, QLocale::Germany) << "12.5"
            << "Fe2O3/%" << "\"12.5\" is not a number here: the decimal separator is \",\".";
        QTest::newRow("a detection limit is named as one") << c << "<0.01" << "Fe2O3/%"
            << "\"<0.01\" is below the detection limit 0.01; only a plain amount converts.";
        QTest::newRow("not detected is named as such") << c << "n.d." << "Fe2O3/%"
            << "\"n.d.\" means not detected, with no limit given; only a plain amount converts.";
        QTest::newRow("a word is no number") << c << "trace" << "Fe2O3/%"
            << "\"trace\" is no number, no detection limit (\"<0.01\") and no mark of a missing value (\"n.d.\", "
               "\"n.a.\").";
        QTest::newRow("unknown unit") << c << "10" << "Fe2O3/PPM"
            << "\"PPM\" is not a unit (\"%\", \"ppm\", \"ppb\" or \"g/l\"); percent is used.";
        QTest::newRow("no common element") << c << "10" << "SiO2/%"
            << "\"Fe\" and \"SiO2\" have no element in common; nothing can be converted.";
        QTest::newRow("negative amount") << c << "-5" << "Fe2O3/%"
            << "\"-5\" is a negative amount; it is converted as it stands.";
        QTest::newRow("above 100 %") << c << "120" << "Fe2O3/%"
            << "\"120\" % is more than 100 %; it is converted as it stands.";
    }
    // clang-format on

    void messages()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, inputValue);
        QFETCH(QString, outputFormat);
        QLocale::setDefault(locale);
        QelCnv::Engine engine;
        const QList<Finding> findings = engine.CheckConversion(QStringLiteral("Fe/%"), inputValue, outputFormat);
        QVERIFY(!findings.isEmpty());
        QTEST(findings.first().message, "message");
    }
};

QTEST_APPLESS_MAIN(ConversionCheckTest)
#include "tst_conversion_check.moc"
