// Amounts in cells read as the engine reads them, and converted values written in their shortest form.
#include "AmountText.h"

#include <QelCnv/Engine.h>

#include <QRandomGenerator>
#include <QtTest>

#include <charconv>
#include <cstring>
#include <limits>

using QelCnv::Cli::appendShortest;
using QelCnv::Cli::parseAmount;

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

QLocale localeWithMark(const QString &mark)
{
    return mark == QLatin1String(",") ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
}

} // namespace

class AmountTextTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void readsAsTheEngine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12.5" << "." << true << 12.5;
        QTest::newRow("comma under a point") << "12,5" << "." << false << 0.0;
        QTest::newRow("comma mark") << "12,5" << "," << true << 12.5;
        QTest::newRow("point under a comma") << "12.5" << "," << false << 0.0;
        QTest::newRow("blanks and exponent") << "  -1.5E3 " << "." << true << -1500.0;
        QTest::newRow("plus sign") << "+4" << "." << true << 4.0;
        QTest::newRow("leading mark") << ".5" << "." << true << 0.5;
        QTest::newRow("trailing mark") << "5," << "," << true << 5.0;
        QTest::newRow("sign then mark") << "-,25" << "," << true << -0.25;
        QTest::newRow("exponent with sign") << "2,5E+3" << "," << true << 2500.0;
        QTest::newRow("exponent without digits") << "1e" << "." << false << 0.0;
        QTest::newRow("empty") << "" << "." << false << 0.0;
        QTest::newRow("blanks only") << "   " << "." << false << 0.0;
        QTest::newRow("not determined") << "n.d." << "." << false << 0.0;
        QTest::newRow("below a limit") << "<0.01" << "." << false << 0.0;
        QTest::newRow("two marks") << "1.2.3" << "." << false << 0.0;
        QTest::newRow("too large") << "1e999" << "." << false << 0.0;
        QTest::newRow("too small reads as zero") << "1e-999" << "." << true << 0.0;
        QTest::newRow("many digits") << "123456789012345678901234" << "." << true << 123456789012345678901234.0;
        QTest::newRow("sixteen digits") << "0.1234567890123456" << "." << true << 0.1234567890123456;
        QTest::newRow("tab is no blank") << "\t5" << "." << false << 0.0;
        QTest::newRow("hexadecimal") << "0x1A" << "." << false << 0.0;
        QTest::newRow("infinity") << "inf" << "." << false << 0.0;
        QTest::newRow("sign alone") << "-" << "." << false << 0.0;
        QTest::newRow("mark alone") << "." << "." << false << 0.0;
        QTest::newRow("group separator") << "1.000,5" << "," << false << 0.0;
    }

    // A cell is an amount exactly when the engine's conversion check finds it one.
    void readsAsTheEngine()
    {
        QFETCH(QString, text);
        QFETCH(QString, mark);
        QFETCH(bool, number);
        QFETCH(double, value);
        QLocale::setDefault(localeWithMark(mark));
        QelCnv::Engine engine;
        bool engineReads = true;
        for (const QelCnv::Finding &finding : engine.CheckConversion("Fe/%", text, "Fe/ppm"))
            engineReads = engineReads && finding.code != QLatin1String("not-a-number");
        QCOMPARE(engineReads, number);

        const std::optional<double> read = parseAmount(text.toStdString(), mark.toStdString());
        QCOMPARE(read.has_value(), number);
        if (read)
            QVERIFY2(sameBits(*read, value), qPrintable(QString::number(*read, 'g', 17)));
    }

    // The one-pass reading of short decimals gives from_chars' double, bit for bit.
    void shortDecimalsAsFromChars()
    {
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
            const std::optional<double> read = parseAmount(text, ".");
            QVERIFY2(read && sameBits(*read, expected), text.c_str());
        }
    }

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

    void shortest()
    {
        QFETCH(float, value);
        QFETCH(QString, mark);
        QFETCH(QString, text);
        std::string out;
        appendShortest(out, value, mark.toStdString());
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
            appendShortest(out, value, ".");
            float back = 0;
            std::from_chars(out.data(), out.data() + out.size(), back);
            QVERIFY2(back == value, out.c_str());
        }
    }
};

QTEST_APPLESS_MAIN(AmountTextTest)
#include "tst_cli_amount_text.moc"
