// The engine against the reference implementation it replaced: every answer bit for bit.
#include "FormulaGenerator.h"

#include "reference/ReferenceComparison.h"
#include "reference/common/NumberText.h"
#include "reference/conversion/FormulaConversion.h"
#include "reference/conversion/Rounding.h"

#include "common/NumberText.h"
#include "common/SignificantDigits.h"
#include "conversion/AutomaticDigits.h"
#include "conversion/Rounding.h"

#include <QelCnv/Constants.h>
#include <QelCnv/Error.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

using QelCnv::Reference::Comparison;

namespace {

// clang-format off
const QStringList kTypicalFormulas = {
    "H2O",       "CaCO3",      "Ca(OH)2",     "CuSO4*5H2O", "K3[Fe(CN)6]", "Fe0.95O",    "Al2(SO4)3",
    "(NH4)2HPO4", "MgCl2*6H2O", "Ca5(PO4)3OH", "SiO2",       "Fe3O4",       "UO2",        "Na2B4O7*10H2O",
    "Unq",       "Cl2",        "O2",          "",           "H2.5.3Oc",    "Fe2O31000",  "H0.000000000000000000001",
    "C6H12O6",   "NaCl",       "H",           "O",          "Ar",          "KAl(SO4)2*12H2O",
    // Sums beyond the single range, and counts at its ends.
    "H300000000000000000000000000000000000000", "UH200000000000000000000000000000000000000",
    "O(H1000000000000000000000)100000000000000000000", "H0.0000000000000000000000000000000000000000000014O",
    "H0.000000000000000000000000000000000000000000001", "Fe(H0.000000000000000000000000000000000000001)0.001",
};
// clang-format on

// Every line of the fuzz targets' seed inputs: formulas, formats, numbers and settings alike.
QStringList corpusLines()
{
    QStringList lines;
    const QDir corpus(QStringLiteral(QELCNV_FUZZ_CORPUS));
    for (const QString &target : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir inputs(corpus.filePath(target));
        for (const QString &name : inputs.entryList(QDir::Files)) {
            QFile file(inputs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        }
    }
    lines.removeDuplicates();
    return lines;
}

// A count of 1 to 20 digits with none, one or two points among them, some of them subscript digits.
QString randomCount(QRandomGenerator &random)
{
    QString count;
    const int length = random.bounded(1, 21);
    for (int i = 0; i < length; ++i) {
        const int digit = random.bounded(10);
        count += random.bounded(12) == 0 ? QChar(0x2080 + digit) : QChar(u'0' + digit);
    }
    for (int points = random.bounded(3); points > 0; --points)
        count.insert(random.bounded(int(count.size()) + 1), QLatin1Char('.'));
    return count;
}

QStringList formulas()
{
    QStringList result = kTypicalFormulas + corpusLines();
    QRandomGenerator random(20261212);
    for (int i = 0; i < 4000; ++i)
        result.append(mutatedFormula(random));
    static const QStringList symbols = {"H", "Fe", "O", "Ca", "(SO4)", "[Cl]", "*", "Unq"};
    for (int i = 0; i < 3000; ++i) {
        QString formula;
        for (int part = random.bounded(1, 4); part > 0; --part)
            formula += symbols[random.bounded(int(symbols.size()))] + randomCount(random);
        result.append(formula);
    }
    return result;
}

const QStringList kValues = {"10",  "12.5", "12,5",  "0.001234", "1E-30", "3.4E38",   "-7",
                             "abc", "",     " 1.5 ", "100",      "0",     "99999999", "1e5"};
const QList<qint16> kDigits = {QelCnv::AutomaticDigits, 0, 2, 5, 7, -2, 15, 300};
const QStringList kUnits = {"%", "ppm", "ppb", "g/l", "mg/kg", "", "wt%", "mol"};

// Singles of every kind: random bit patterns, and the neighbours of powers of
// ten and of values whose 8th significant digit is a 5 (ties of "%.7G").
QList<float> testSingles()
{
    QList<float> values;
    QRandomGenerator random(42);
    for (int i = 0; i < 400000; ++i)
        values.append(std::bit_cast<float>(random.generate()));
    for (int e = -46; e <= 39; ++e) {
        float power = float(std::pow(10.0, e));
        for (int step = 0; step < 40; ++step) {
            values.append(power);
            values.append(-power);
            power = std::nextafter(power, FLT_MAX);
        }
    }
    for (int i = 0; i < 100000; ++i) {
        const double tie =
            (double(random.bounded(10000000, 100000000)) * 10 + 5) * std::pow(10.0, random.bounded(-14, 1));
        const float near = float(tie);
        values += {near, std::nextafter(near, FLT_MAX), std::nextafter(near, -FLT_MAX)};
    }
    for (int k = 0; k < 24; ++k)
        values.append(std::ldexp(1.0f, -k - 1) * 3);
    return values;
}

// Doubles of every kind, many of them next to a midpoint between two singles.
QList<double> testDoubles()
{
    QList<double> values;
    QRandomGenerator random(43);
    for (int i = 0; i < 200000; ++i)
        values.append(std::bit_cast<double>(random.generate64()));
    for (int i = 0; i < 200000; ++i) {
        const float single = std::bit_cast<float>(random.generate() & 0x7fffffffu);
        if (!std::isfinite(single))
            continue;
        const double midpoint = (double(single) + double(std::nextafter(single, FLT_MAX))) / 2;
        double value = midpoint;
        for (int step = random.bounded(0, 400); step > 0; --step)
            value = std::nextafter(value, random.bounded(2) ? DBL_MAX : 0.0);
        values += {value, -value, double(single) * (1 + 1e-9 * random.generateDouble())};
    }
    return values;
}

// The nearest double to a decimal text such as "1234567890123455e-20".
double decimal(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Whether a double lies exactly halfway between two 15-digit numbers: its
// exact decimal digits are 15, a 5, and nothing more.
bool isFifteenDigitHalf(double value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 40).ptr;
    const std::string digits(text, std::find(text, end, 'e')); // "d." and 40 decimals
    return digits[16] == '5' && digits.find_first_not_of('0', 17) == std::string::npos;
}

// `value` and its `steps` neighbours on either side.
void addNeighbours(QList<double> &values, double value, int steps)
{
    double below = value;
    double above = value;
    for (int step = 0; step <= steps; ++step) {
        values += {below, above};
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, DBL_MAX);
    }
}

// Positive doubles around the range in which the automatic digits are worked
// out from the number: next to powers of ten, next to the halves of 15-digit
// numbers (exact halves among them), next to the halves of numbers of 1 to 7
// digits scaled by 1E-21 to 1E+04, and at random.
QList<double> productMagnitudes()
{
    QList<double> values;
    QRandomGenerator random(46);
    for (int e = -16; e <= 17; ++e)
        addNeighbours(values, decimal("1e" + std::to_string(e)), 40);
    for (int i = 0; i < 20000; ++i) {
        const qint64 digits = random.bounded(Q_INT64_C(100000000000000), Q_INT64_C(1000000000000000));
        addNeighbours(values, decimal(std::to_string(digits) + "5e" + std::to_string(random.bounded(-30, 3))), 2);
        values.append(double(digits) + 0.5);
    }
    values += {999999999999999.5, 99999999999999.95, 9.999999999999995, 0.00009999999999999995};
    for (int i = 0; i < 20000; ++i) {
        const int digits = random.bounded(1, 8);
        const qint64 whole = random.bounded(qint64(std::pow(10, digits - 1)), qint64(std::pow(10, digits)));
        addNeighbours(values, decimal(std::to_string(whole) + "5e" + std::to_string(random.bounded(-21, 5))), 3);
    }
    for (int i = 0; i < 40000; ++i)
        values.append(std::pow(10.0, random.bounded(34.0) - 17.0) * (0.5 + random.generateDouble()));
    return values;
}

// An amount text of `positions` digit positions: digits, perhaps a sign in
// front, with or without one of the separators, now and then a bidi mark.
QString amountText(QRandomGenerator &random, int positions, const QString &separator)
{
    QString text;
    for (int i = 0; i < positions; ++i)
        text += QChar(u'0' + random.bounded(10));
    if (positions > 0 && random.bounded(4) == 0)
        text[0] = QLatin1Char('-');
    const QString separators[] = {separator, QStringLiteral("."), QStringLiteral(",")};
    if (random.bounded(3) != 0)
        text.insert(random.bounded(int(text.size()) + 1), separators[random.bounded(3)]);
    if (random.bounded(20) == 0)
        text.insert(random.bounded(int(text.size()) + 1), QChar(0x200E));
    return text;
}

template <typename Read>
std::optional<quint64> readBits(Read read)
{
    try {
        return std::bit_cast<quint64>(double(read()));
    } catch (const QelCnv::Error &) {
        return std::nullopt;
    }
}

} // namespace

class ReferenceAgreementTest : public QObject {
    Q_OBJECT
private:
    // clang-format off
    void addLocaleRows()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("weights");
        QTest::newRow("C, built-in weights") << "C" << "built-in";
        QTest::newRow("de_DE, built-in weights") << "de_DE" << "built-in";
        QTest::newRow("ar_EG, built-in weights") << "ar_EG" << "built-in";
        QTest::newRow("C, 2021 weights and other oxides") << "C" << "2021";
    }
    // clang-format on

    // Both engines on the row's weights; the 2021 rows also change oxides.
    static void prepare(Comparison &both)
    {
        QFETCH(QString, locale);
        QFETCH(QString, weights);
        QLocale::setDefault(QLocale(locale));
        both.useWeights(weights);
        if (weights == QLatin1String("2021")) {
            both.setOxide("S", "SO3");
            both.setOxide("Fe", "FeO");
            both.setOxide("Cl", "Cl2O7");
            both.setOxide("Mn", "Mn3O4");
        }
    }

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Texts and their values as the number texts of the reference write and read them.
    void numberTexts_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("point") << ".";
        QTest::newRow("comma") << ",";
        QTest::newRow("Arabic separator") << QString(QChar(0x066B));
    }
    void numberTexts()
    {
        QFETCH(QString, separator);
        const QelCnv::NumberText::Format mine(separator);
        const QelCnv::Reference::NumberText::Format theirs(separator);
        for (float value : testSingles()) {
            const QString text = theirs.fromSingle(value);
            QCOMPARE(mine.fromSingle(value), text);
            if (std::isfinite(value))
                QCOMPARE(std::bit_cast<quint64>(QelCnv::SignificantDigits::sevenDigitValue(value)),
                         std::bit_cast<quint64>(theirs.toDouble(text)));
        }
        QRandomGenerator random(45);
        for (int i = 0; i < 200000; ++i) {
            QString text = randomCount(random).replace(QLatin1Char('.'), separator);
            if (random.bounded(4) == 0)
                text.prepend(QLatin1Char('-'));
            const auto fast = readBits([&] { return mine.toDouble(text); });
            const auto slow = readBits([&] { return theirs.toDouble(text); });
            QVERIFY2(fast == slow, qPrintable(text));
        }
        for (double value : testDoubles()) {
            if (!std::isfinite(value))
                continue;
            const auto fast = readBits([&] { return QelCnv::SignificantDigits::singleOfFifteenDigits(value); });
            const auto slow = readBits([&] { return theirs.toSingle(theirs.fromDouble(value)); });
            QVERIFY2(fast == slow, qPrintable(QString::number(value, 'g', 17)));
        }
    }

    // Rounding to every number of decimals, and of products through their text.
    void rounding()
    {
        const QelCnv::NumberText::Format format(QStringLiteral("."));
        const QelCnv::Reference::NumberText::Format theirs(QStringLiteral("."));
        QRandomGenerator random(44);
        const QList<float> singles = testSingles();
        for (qsizetype i = 0; i < singles.size(); i += 7) {
            const qint16 desim = qint16(random.bounded(-45, 46));
            const QVariant mine = QelCnv::roundValue(QVariant::fromValue(singles[i]), desim, format);
            const QVariant reference = QelCnv::Reference::roundValue(QVariant::fromValue(singles[i]), desim, theirs);
            QCOMPARE(mine, reference);
        }
        for (double product : testDoubles()) {
            const qint16 desim = qint16(random.bounded(-45, 46));
            const QString text = theirs.fromDouble(product);
            const QVariant reference = QelCnv::Reference::roundValue(text, desim, theirs);
            QCOMPARE(format.fromSingle(QelCnv::roundedProduct(product, desim)),
                     QelCnv::Reference::roundedText(reference, theirs));
        }
    }

    // The 15 digits of a double as its "%.15G" text shows them.
    void fifteenDigits()
    {
        const QelCnv::Reference::NumberText::Format theirs(QStringLiteral("."));
        for (double value : productMagnitudes() + testDoubles()) {
            const double magnitude = std::fabs(value);
            const std::optional<QelCnv::SignificantDigits::Fifteen> fifteen =
                QelCnv::SignificantDigits::fifteenOf(magnitude);
            if (!fifteen) {
                // Only beyond the range, or an exact half.
                QVERIFY2(!(magnitude >= 1e-13 && magnitude < 9.9e14) || isFifteenDigitHalf(magnitude),
                         qPrintable(QString::number(value, 'g', 17)));
                continue;
            }
            // The value the reference's text shows, in scientific form with all 15 digits.
            const double shown = theirs.toDouble(theirs.fromDouble(magnitude));
            char scientific[32];
            const auto end =
                std::to_chars(scientific, scientific + sizeof scientific, shown, std::chars_format::scientific, 14).ptr;
            const QString expected = QString::fromLatin1(scientific, end - scientific);
            const QString mine = QStringLiteral("%1.%2e%3%4")
                                     .arg(fifteen->digits / 100000000000000)
                                     .arg(fifteen->digits % 100000000000000, 14, 10, QLatin1Char('0'))
                                     .arg(fifteen->exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                     .arg(std::abs(fifteen->exponent), 2, 10, QLatin1Char('0'));
            QVERIFY2(mine == expected, qPrintable(QString::number(value, 'g', 17) + ": " + mine + " " + expected));
        }
    }

    // The decimals and the rounded value chosen from the product's number,
    // against the reference's reading of the product's text: amounts of every
    // length, so that every number of decimals the rule can choose comes up.
    void automaticDigitsFromNumbers_data() { numberTexts_data(); }
    void automaticDigitsFromNumbers()
    {
        QFETCH(QString, separator);
        const QelCnv::NumberText::Format mine(separator);
        const QelCnv::Reference::NumberText::Format theirs(separator);
        QRandomGenerator random(47);
        // What differs between the two, in words; empty when they agree or the numbers leave it to the text.
        const auto difference = [&](const QString &amount, double product) -> QString {
            const std::optional<QelCnv::AutomaticRounding> fast = QelCnv::automaticRounding(mine, amount, product);
            if (!fast)
                return {};
            QString text = theirs.fromDouble(product);
            qint16 digits = QelCnv::AutomaticDigits;
            try {
                QelCnv::Reference::roundToDigits(theirs, amount, text, digits);
            } catch (const QelCnv::Error &) {
                text = QStringLiteral("(fails)");
            }
            if (fast->digits == digits && mine.fromSingle(fast->rounded) == text)
                return {};
            return QStringLiteral("%1 * %2: %3 decimals, %4 against %5, %6")
                .arg(amount, QString::number(product, 'g', 17))
                .arg(fast->digits)
                .arg(mine.fromSingle(fast->rounded))
                .arg(digits)
                .arg(text);
        };
        for (double magnitude : productMagnitudes()) {
            const double product = random.bounded(2) ? magnitude : -magnitude;
            const QString different = difference(amountText(random, random.bounded(0, 41), separator), product);
            QVERIFY2(different.isEmpty(), qPrintable(different));
        }
        for (int positions = 0; positions <= 40; ++positions) {
            for (int e = -15; e <= 16; ++e) {
                const double power = std::pow(10.0, e);
                for (double product :
                     {power, -power, 5 * power, 0.49 * power, power * random.generateDouble(), 0.0, -0.0}) {
                    const QString different = difference(amountText(random, positions, separator), product);
                    QVERIFY2(different.isEmpty(), qPrintable(different));
                }
            }
        }
    }

    void solveCompound_data() { addLocaleRows(); }
    void solveCompound()
    {
        Comparison both;
        prepare(both);
        for (const QString &formula : formulas()) {
            for (qint16 basis : {0, 1, 2}) {
                const QString difference = both.solveDifference(formula, basis);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
        }
    }

    // Factors worked out before a change of tables must not outlive it.
    void tablesChangedBetweenCalls()
    {
        Comparison both;
        const auto solveAll = [&] {
            for (const QString &formula : kTypicalFormulas) {
                const QString difference = both.solveDifference(formula, 1);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
        };
        solveAll();
        both.useWeights("2021");
        solveAll();
        both.setOxide("Fe", "Fe3O4");
        both.setOxide("S", "SO3");
        solveAll();
        both.useWeights("built-in");
        solveAll();
        both.setOxide("Fe", "Fe2O3");
        solveAll();
    }

    void convert_data() { addLocaleRows(); }
    void convert()
    {
        Comparison both;
        prepare(both);
        QRandomGenerator random(7);
        const QStringList pool = kTypicalFormulas + QStringList{"Fe", "Fe2O3", "P", "P2O5", "Ca", "CaO", "S", "SO3"};
        for (int i = 0; i < 3000; ++i) {
            const QString &input = pool[random.bounded(int(pool.size()))];
            const QString &output = pool[random.bounded(int(pool.size()))];
            const QString &value = kValues[random.bounded(int(kValues.size()))];
            const qint16 digits = kDigits[random.bounded(int(kDigits.size()))];
            const QString difference = both.convertDifference(input, value, output, digits);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    // Convert2 with automatic digits on the conversions the converter panel
    // typically makes, both ways, with amounts of every length whose products
    // lie next to powers of ten and to halves of every number of decimals.
    void convert2AutomaticDigits_data() { addLocaleRows(); }
    void convert2AutomaticDigits()
    {
        Comparison both;
        prepare(both);
        const QString separator = QLocale().decimalPoint();
        const QList<std::pair<QString, QString>> formats = {
            {"Fe/%", "Fe2O3/ppm"}, {"CaO/%", "Ca/%"}, {"SiO2/ppm", "Si/ppb"}, {"P2O5/%", "P/g/l"}};
        QRandomGenerator random(13);
        // The amount that gives `product` written with 1 to 17 significant digits, sometimes with zeros to spare.
        const auto amountFor = [&](double product, float factor) {
            char text[64];
            const int precision = random.bounded(1, 18);
            const auto end =
                std::to_chars(text, text + sizeof text, product / double(factor), std::chars_format::general, precision)
                    .ptr;
            QString amount = QString::fromLatin1(text, end - text).replace(QLatin1Char('.'), separator);
            if (random.bounded(4) == 0 && !amount.contains(QLatin1Char('e')))
                amount += (amount.contains(separator) ? QString() : separator) + QString(random.bounded(1, 8), u'0');
            return amount;
        };
        for (const auto &[from, to] : formats) {
            for (const auto &[input, output] : {std::pair(from, to), std::pair(to, from)}) {
                const float factor = both.engine().ConversionFactor(input, output);
                QStringList amounts = {"12.5", "12,5", "0", "-12.5", "1", "100", "0.0001", "99999999999999"};
                for (int e = -12; e <= 15; ++e) {
                    const double power = std::pow(10.0, e);
                    for (double product : {power, power * (1 - 1e-15), power * (1 + 1e-15), 0.5 * power,
                                           0.49999999 * power, 5.5 * power, power * random.generateDouble()})
                        amounts.append(amountFor(product, factor));
                }
                for (int i = 0; i < 400; ++i) {
                    const int digits = random.bounded(1, 8);
                    const double half = (std::floor(std::pow(10.0, digits) * random.generateDouble()) + 0.5)
                        * std::pow(10.0, random.bounded(-12, 5));
                    amounts.append(amountFor(half, factor));
                }
                for (const QString &amount : amounts) {
                    const QString difference = both.convert2Difference(input, amount, output, QelCnv::AutomaticDigits);
                    QVERIFY2(difference.isEmpty(), qPrintable(difference));
                }
            }
        }
    }

    void convert2_data() { addLocaleRows(); }
    void convert2()
    {
        Comparison both;
        prepare(both);
        QRandomGenerator random(11);
        const QStringList pool = kTypicalFormulas + QStringList{"Fe", "Fe2O3", "P", "P2O5", "FeOT", "Fe2O3T", "U3O8"};
        for (const QString &separator : {QStringLiteral("/"), QStringLiteral("?"), QStringLiteral(" ")}) {
            both.setSeparator(separator);
            const QString joint = separator == QLatin1String("?") ? QString() : separator;
            for (int i = 0; i < 1500; ++i) {
                const QString input =
                    pool[random.bounded(int(pool.size()))] + joint + kUnits[random.bounded(int(kUnits.size()))];
                const QString output =
                    pool[random.bounded(int(pool.size()))] + joint + kUnits[random.bounded(int(kUnits.size()))];
                const QString &value = kValues[random.bounded(int(kValues.size()))];
                const qint16 digits = kDigits[random.bounded(int(kDigits.size()))];
                const QString difference = both.convert2Difference(input, value, output, digits);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
        }
    }
};

QTEST_GUILESS_MAIN(ReferenceAgreementTest)
#include "tst_reference_agreement.moc"
