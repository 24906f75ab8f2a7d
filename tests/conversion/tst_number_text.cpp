// Numbers as regional texts: where the text switches to exponent form, and what reads as a number.
#include "common/NumberText.h"

#include <QelCnv/Error.h>

#include <QtTest>

using namespace QelCnv;

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void singles_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("C 66.666664 seven digits") << "C" << 66.666664f << "66.66666";
        QTest::newRow("C 2 whole") << "C" << 2.0f << "2";
        QTest::newRow("C 0.95") << "C" << 0.95f << "0.95";
        QTest::newRow("C 0.0001 last plain") << "C" << 0.0001f << "0.0001";
        QTest::newRow("C 0.00001 exponent") << "C" << 0.00001f << "1E-05";
        QTest::newRow("C 9999999 last plain") << "C" << 9999999.0f << "9999999";
        QTest::newRow("C 10000000 exponent") << "C" << 10000000.0f << "1E+07";
        QTest::newRow("C 12345678") << "C" << 12345678.0f << "1.234568E+07";
        QTest::newRow("C -2.5") << "C" << -2.5f << "-2.5";
        QTest::newRow("C negative zero") << "C" << -0.0f << "0";
        QTest::newRow("de 0.95") << "de_DE" << 0.95f << "0,95";
        QTest::newRow("de 12345678") << "de_DE" << 12345678.0f << "1,234568E+07";
        QTest::newRow("de 1234.5 no groups") << "de_DE" << 1234.5f << "1234,5";
        QTest::newRow("C 1E-30 beyond the seven-digit range") << "C" << 1e-30f << "1E-30";
        QTest::newRow("C 3.4E+38 beyond the seven-digit range") << "C" << 3.4e38f << "3.4E+38";
    }
    void singles()
    {
        QFETCH(QString, locale);
        QFETCH(float, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText::fromSingle(value), text);
        // Written into a text of its own, and into one whose storage a copy shares, which stays as it was.
        QString owned(40, u'x');
        NumberText::Format::regional().assignSingle(owned, value);
        QCOMPARE(owned, text);
        QString shared(40, u'y');
        const QString copy = shared;
        NumberText::Format::regional().assignSingle(shared, value);
        QCOMPARE(shared, text);
        QCOMPARE(copy, QString(40, u'y'));
    }

    void doubles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fifteen digits") << 14.297448635085434 << "14.2974486350854";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("last plain") << 999999999999999.0 << "999999999999999";
        QTest::newRow("exponent") << 1e15 << "1E+15";
        QTest::newRow("small") << 0.00001234 << "1.234E-05";
        QTest::newRow("negative zero") << -0.0 << "0";
    }
    void doubles()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::fromDouble(value), text);
    }

    // clang-format off
    void parsing_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("C blanks, sign, exponent") << "C" << " -1.5E3 " << true << -1500.0;
        QTest::newRow("C plus sign") << "C" << "+5" << true << 5.0;
        QTest::newRow("C trailing point") << "C" << "5." << true << 5.0;
        QTest::newRow("C leading point") << "C" << ".5" << true << 0.5;
        QTest::newRow("C small exponent") << "C" << "2e-3" << true << 0.002;
        QTest::newRow("C underflow is 0") << "C" << "1E-400" << true << 0.0;
        QTest::newRow("C empty") << "C" << "" << false << 0.0;
        QTest::newRow("C point only") << "C" << "." << false << 0.0;
        QTest::newRow("C two points") << "C" << "2.5.3" << false << 0.0;
        QTest::newRow("C group separator") << "C" << "1,000" << false << 0.0;
        QTest::newRow("C letters") << "C" << "abc" << false << 0.0;
        QTest::newRow("C hex") << "C" << "0x10" << false << 0.0;
        QTest::newRow("C exponent without digits") << "C" << "1E" << false << 0.0;
        QTest::newRow("C exponent only") << "C" << "E5" << false << 0.0;
        QTest::newRow("C tab is no blank") << "C" << "\t1" << false << 0.0;
        QTest::newRow("C inner blank") << "C" << "1 2" << false << 0.0;
        QTest::newRow("de comma") << "de_DE" << "1,5" << true << 1.5;
        QTest::newRow("de point") << "de_DE" << "1.5" << false << 0.0;
        QTest::newRow("en bidi marks skipped") << "en_US" << "‎1.5‏" << true << 1.5;
        QTest::newRow("en Arabic digits are no digits") << "en_US" << "١" << false << 0.0;
        QTest::newRow("de U+2212 is no minus") << "de_DE" << "−1,5" << false << 0.0;
        QTest::newRow("ar native digits") << "ar_EG" << "١٢٫٥" << true << 12.5;
        QTest::newRow("ar ASCII digits") << "ar_EG" << "12٫5" << true << 12.5;
        QTest::newRow("ar minus with bidi mark") << "ar_EG" << "؜-١٢" << true << -12.0;
        QTest::newRow("ar point is no separator") << "ar_EG" << "12.5" << false << 0.0;
        QTest::newRow("ar digits mixed with Persian") << "ar_EG" << "١۲" << false << 0.0;
        QTest::newRow("fa native digits") << "fa_IR" << "۱۲٫۵" << true << 12.5;
        QTest::newRow("fa U+2212 minus") << "fa_IR" << "−۱۲" << true << -12.0;
        QTest::newRow("fa ASCII minus") << "fa_IR" << "-12" << true << -12.0;
        QTest::newRow("fa exponent sign") << "fa_IR" << "1E−2" << true << 0.01;
    }
    // clang-format on
    void parsing()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText::isNumeric(text), numeric);
        const std::optional<double> parsed = NumberText::parse(text);
        QCOMPARE(parsed.has_value(), numeric);
        if (numeric)
            QCOMPARE(*parsed, value);
    }

    // What QLocale::toString writes under a locale reads back as the same number.
    void localeTextsReadBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        for (const char *locale : {"en_US", "de_DE", "ar_EG", "fa_IR", "ar_SA", "ps_AF"}) {
            for (double value : {-12.5, 0.001, 1.5e-7, -3e12}) {
                QTest::addRow("%s %g", locale, value) << QString::fromLatin1(locale) << value;
            }
        }
    }
    void localeTextsReadBack()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        const QString text = QLocale().toString(value, 'g', 6);
        const std::optional<double> parsed = NumberText::parse(text);
        QVERIFY2(parsed, qPrintable(text));
        QCOMPARE(*parsed, value);
    }

    // clang-format off
    void writtenWithAsciiDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("ar") << "ar_EG" << "-12٫5";
        QTest::newRow("fa") << "fa_IR" << "-12٫5";
        QTest::newRow("de") << "de_DE" << "-12,5";
        QTest::newRow("en") << "en_US" << "-12.5";
    }
    // clang-format on
    void writtenWithAsciiDigits()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        QTEST(NumberText::fromSingle(-12.5f), "text");
    }

    void outOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asSingle");
        QTest::newRow("beyond double") << "1E400" << false;
        QTest::newRow("thousand digits") << QString(1000, QLatin1Char('9')) << false;
        QTest::newRow("beyond single") << "1E39" << true;
    }
    void outOfRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, asSingle);
        try {
            asSingle ? NumberText::toSingle(text) : NumberText::toDouble(text);
            QFAIL("no overflow");
        } catch (const Error &error) {
            QCOMPARE(error.code(), Error::Code::Overflow);
        }
    }

    void notANumberIsATypeMismatch()
    {
        try {
            NumberText::toSingle(u"abc");
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.code(), Error::Code::TypeMismatch);
        }
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
