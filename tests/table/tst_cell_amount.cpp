// Cells of lab tables read into amounts: numbers as the engine reads them,
// limits, ranges and the marks of missing values; converted values written in
// their shortest form.
#include <QelCnv/CellAmount.h>
#include <QelCnv/Engine.h>
#include <QelCnv/ShortestText.h>

#include <QRandomGenerator>
#include <QtTest>

#include <charconv>
#include <cstring>
#include <limits>

using QelCnv::AmountReader;
using QelCnv::CellAmount;
using Kind = QelCnv::CellAmount::Kind;

Q_DECLARE_METATYPE(QelCnv::CellAmount::Kind)

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

class CellAmountTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void kinds_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mark");
        QTest::newRow("number") << "12.5" << Kind::Number << 12.5 << "";
        QTest::newRow("negative number") << "-0.3" << Kind::Number << -0.3 << "";
        QTest::newRow("number between blanks") << "  7 " << Kind::Number << 7.0 << "";
        QTest::newRow("below") << "<0.01" << Kind::BelowLimit << 0.01 << "<";
        QTest::newRow("below, blank") << "< 0.01" << Kind::BelowLimit << 0.01 << "< ";
        QTest::newRow("below or equal") << "<=5" << Kind::BelowLimit << 5.0 << "<=";
        QTest::newRow("below, sign") << "\u22640.2" << Kind::BelowLimit << 0.2 << "\u2264";
        QTest::newRow("below, exponent") << "<1E-3" << Kind::BelowLimit << 0.001 << "<";
        QTest::newRow("above") << ">1000" << Kind::AboveRange << 1000.0 << ">";
        QTest::newRow("above or equal") << ">= 2" << Kind::AboveRange << 2.0 << ">= ";
        QTest::newRow("above, sign") << "\u22653" << Kind::AboveRange << 3.0 << "\u2265";
        QTest::newRow("not detected") << "n.d." << Kind::NotDetected << 0.0 << "n.d.";
        QTest::newRow("not detected, capitals") << "N.D." << Kind::NotDetected << 0.0 << "N.D.";
        QTest::newRow("nd") << "nd" << Kind::NotDetected << 0.0 << "nd";
        QTest::newRow("bdl") << "b.d.l." << Kind::NotDetected << 0.0 << "b.d.l.";
        QTest::newRow("BDL") << "BDL" << Kind::NotDetected << 0.0 << "BDL";
        QTest::newRow("below the detection limit") << "<DL" << Kind::NotDetected << 0.0 << "<DL";
        QTest::newRow("below the limit of detection") << "<LOD" << Kind::NotDetected << 0.0 << "<LOD";
        QTest::newRow("words") << " Below detection " << Kind::NotDetected << 0.0 << "Below detection";
        QTest::newRow("German, not detectable") << "n.n." << Kind::NotDetected << 0.0 << "n.n.";
        QTest::newRow("empty") << "" << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("blanks") << "   " << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("not analysed") << "n.a." << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("na") << "NA" << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("hyphen") << "-" << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("en dash") << "\u2013" << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("em dash") << "\u2014" << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("NaN") << "NaN" << Kind::NotAnalysed << 0.0 << "";
        QTest::newRow("comma under a point") << "12,5" << Kind::NotANumber << 0.0 << "";
        QTest::newRow("limit without a number") << "<abc" << Kind::NotANumber << 0.0 << "";
        QTest::newRow("qualifier alone") << "<" << Kind::NotANumber << 0.0 << "";
        QTest::newRow("word") << "trace" << Kind::NotANumber << 0.0 << "";
        QTest::newRow("too large") << "1e999" << Kind::NotANumber << 0.0 << "";
        QTest::newRow("too small reads as zero") << "1e-999" << Kind::Number << 0.0 << "";
    }

    void kinds()
    {
        QFETCH(QString, cell);
        QFETCH(Kind, kind);
        QFETCH(double, value);
        QFETCH(QString, mark);
        const std::string text = cell.toStdString();
        const CellAmount amount = AmountReader().read(text);
        QCOMPARE(amount.kind, kind);
        QCOMPARE(amount.value, value);
        QCOMPARE(QString::fromStdString(std::string(amount.mark)), mark);
        QCOMPARE(amount.holdsAmount(), kind != Kind::NotAnalysed && kind != Kind::NotANumber);
    }

    void negativeAsLimit()
    {
        const AmountReader reader(QLocale::c(), true);
        const CellAmount amount = reader.read("-0.05");
        QCOMPARE(amount.kind, Kind::BelowLimit);
        QCOMPARE(amount.value, 0.05);
        QCOMPARE(std::string(amount.mark), std::string("<"));
        QCOMPARE(reader.read("0.05").kind, Kind::Number);
        QCOMPARE(reader.describe("-0.05"), QStringLiteral("\"-0.05\" is read as below the detection limit 0.05."));
    }

    // clang-format off
    void numbersAsTheEngine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("C plain") << "C" << "12.5" << true << 12.5;
        QTest::newRow("C comma") << "C" << "12,5" << false << 0.0;
        QTest::newRow("de comma") << "de_DE" << "12,5" << true << 12.5;
        QTest::newRow("de point") << "de_DE" << "12.5" << false << 0.0;
        QTest::newRow("C blanks and exponent") << "C" << "  -1.5E3 " << true << -1500.0;
        QTest::newRow("C plus sign") << "C" << "+4" << true << 4.0;
        QTest::newRow("C leading mark") << "C" << ".5" << true << 0.5;
        QTest::newRow("de trailing mark") << "de_DE" << "5," << true << 5.0;
        QTest::newRow("de sign then mark") << "de_DE" << "-,25" << true << -0.25;
        QTest::newRow("C exponent without digits") << "C" << "1e" << false << 0.0;
        QTest::newRow("C two marks") << "C" << "1.2.3" << false << 0.0;
        QTest::newRow("C many digits") << "C" << "123456789012345678901234" << true << 123456789012345678901234.0;
        QTest::newRow("C sixteen digits") << "C" << "0.1234567890123456" << true << 0.1234567890123456;
        QTest::newRow("C tab is no blank") << "C" << "\t5" << false << 0.0;
        QTest::newRow("C hexadecimal") << "C" << "0x1A" << false << 0.0;
        QTest::newRow("C infinity") << "C" << "inf" << false << 0.0;
        QTest::newRow("C mark alone") << "C" << "." << false << 0.0;
        QTest::newRow("de group separator") << "de_DE" << "1.000,5" << false << 0.0;
        QTest::newRow("ar_EG native digits") << "ar_EG" << "\u0661\u0662\u066b\u0665" << true << 12.5;
        QTest::newRow("ar_EG ASCII digits") << "ar_EG" << "12\u066b5" << true << 12.5;
        QTest::newRow("fa_IR native digits and minus") << "fa_IR" << "\u2212\u06f1\u06f2\u066b\u06f5" << true << -12.5;
        QTest::newRow("ar_EG bidi mark") << "ar_EG" << "\u061c-12\u066b5" << true << -12.5;
    }
    // clang-format on

    // A cell is a number exactly when the engine's conversion check finds it one, and reads as the same double.
    void numbersAsTheEngine()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        const QLocale regional(locale);
        QLocale::setDefault(regional);
        QelCnv::Engine engine;
        bool engineReads = true;
        for (const QelCnv::Finding &finding : engine.CheckConversion("Fe/%", text, "Fe/ppm"))
            engineReads = engineReads && finding.code != QLatin1String("not-a-number");
        QCOMPARE(engineReads, number);

        const CellAmount amount = AmountReader(regional).read(text.toStdString());
        QCOMPARE(amount.kind == Kind::Number, number);
        if (number)
            QVERIFY2(sameBits(amount.value, value), qPrintable(QString::number(amount.value, 'g', 17)));
    }

    // clang-format off
    void describes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("otherSeparator");
        QTest::newRow("C below") << "C" << "<0.01" << "\"<0.01\" is below the detection limit 0.01." << "";
        QTest::newRow("C above") << "C" << "> 5" << "\"> 5\" is above the upper end of the range, 5." << "";
        QTest::newRow("C not detected") << "C" << "n.d." << "\"n.d.\" means not detected, with no limit given."
                                        << "";
        QTest::newRow("C not analysed") << "C" << "n.a." << "\"n.a.\" means not analysed." << "";
        QTest::newRow("C empty") << "C" << "" << "No amount is given." << "";
        QTest::newRow("C comma") << "C" << "12,5" << "\"12,5\" is not a number here: the decimal separator is \".\"."
                                 << ",";
        QTest::newRow("de point") << "de_DE" << "12.5"
                                  << "\"12.5\" is not a number here: the decimal separator is \",\"." << ".";
        QTest::newRow("C too large") << "C" << "1e400" << "\"1e400\" is too large a number." << "";
        QTest::newRow("C a word") << "C" << "trace"
                                  << "\"trace\" is no number, no detection limit (\"<0.01\") and no mark of a missing "
                                     "value (\"n.d.\", \"n.a.\")." << "";
        QTest::newRow("C a number") << "C" << "3" << "" << "";
        QTest::newRow("en_US grouped, as QLocale writes it") << "en_US" << "478,484.5"
            << "\"478,484.5\" is not a number here: amounts are written without the group separator \",\", as in "
               "\"478484.5\"." << "";
        QTest::newRow("C grouped thousands") << "C" << "1,234"
            << "\"1,234\" is not a number here: amounts are written without the group separator \",\", as in "
               "\"1234\"." << ",";
        QTest::newRow("C groups of two are no grouping") << "C" << "1,23,456.5"
            << "\"1,23,456.5\" is no number, no detection limit (\"<0.01\") and no mark of a missing value "
               "(\"n.d.\", \"n.a.\")." << "";
        QTest::newRow("de grouped") << "de_DE" << "1.000,5"
            << "\"1.000,5\" is not a number here: amounts are written without the group separator \".\", as in "
               "\"1000,5\"." << "";
    }
    // clang-format on

    void describes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, cell);
        QFETCH(QString, sentence);
        QFETCH(QString, otherSeparator);
        const AmountReader reader{QLocale(locale)};
        QCOMPARE(reader.describe(cell.toStdString()), sentence);
        QCOMPARE(reader.otherSeparator(cell.toStdString()).value_or(QString()), otherSeparator);
    }

    // Plain decimals, read in one pass up to 15 digits, give from_chars' double, bit for bit.
    void decimalsAsFromChars()
    {
        const AmountReader reader;
        QRandomGenerator random(7);
        for (int i = 0; i < 200000; ++i) {
            const int integerDigits = random.bounded(0, 9);
            const int fractionDigits = random.bounded(integerDigits == 0 ? 1 : 0, 9);
            std::string text = random.bounded(4) == 0 ? "-" : "";
            for (int d = 0; d < integerDigits; ++d)
                text += char('0' + random.bounded(10));
            if (fractionDigits > 0 || random.bounded(2) == 0)
                text += '.';
            for (int d = 0; d < fractionDigits; ++d)
                text += char('0' + random.bounded(10));
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            const CellAmount read = reader.read(text);
            QVERIFY2(read.kind == Kind::Number && sameBits(read.value, expected), text.c_str());
        }
    }

    // clang-format off
    void shortest_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("text");
        QTest::newRow("point") << 142974.5f << "." << "142974.5";
        QTest::newRow("comma") << 142974.5f << "," << "142974,5";
        QTest::newRow("whole") << 400.0f << "," << "400";
        QTest::newRow("zero") << 0.0f << "." << "0";
        QTest::newRow("negative zero") << -0.0f << "." << "0";
        QTest::newRow("small") << 0.00070115237f << "." << "0.00070115237";
        QTest::newRow("large") << 1e20f << "." << "1e+20";
        QTest::newRow("single precision") << 84630.49f << "." << "84630.49";
    }
    // clang-format on

    void shortest()
    {
        QFETCH(float, value);
        QFETCH(QString, mark);
        QFETCH(QString, text);
        std::string out;
        QelCnv::appendShortest(out, value, mark.toStdString());
        QCOMPARE(QString::fromStdString(out), text);
    }

    // Every single-precision value written comes back as itself.
    void shortestRoundTrips()
    {
        QRandomGenerator random(11);
        for (int i = 0; i < 100000; ++i) {
            const quint32 bits = random.generate();
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value))
                continue;
            std::string out;
            QelCnv::appendShortest(out, value, ".");
            float back = 0;
            std::from_chars(out.data(), out.data() + out.size(), back);
            QVERIFY2(back == value, out.c_str());
        }
    }
};

QTEST_APPLESS_MAIN(CellAmountTest)
#include "tst_cell_amount.moc"
