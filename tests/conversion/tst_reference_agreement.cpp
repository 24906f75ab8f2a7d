// The engine against the reference implementation it replaced: every answer bit for bit.
#include "FormulaGenerator.h"

#include "reference/ReferenceComparison.h"
#include "reference/common/NumberText.h"
#include "reference/conversion/Rounding.h"

#include "common/NumberText.h"
#include "common/SignificantDigits.h"
#include "conversion/Rounding.h"

#include <QelCnv/Error.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

#include <bit>
#include <cfloat>
#include <cmath>
#include <optional>

using QelCnv::Reference::Comparison;

namespace {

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

const QStringList kValues = {"10", "12.5", "12,5", "0.001234", "1E-30", "3.4E38", "-7", "abc", "", " 1.5 ", "100",
                             "0", "99999999", "1e5"};
const QList<qint16> kDigits = {-999, 0, 2, 5, 7, -2, 15, 300};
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
        const double tie = (double(random.bounded(10000000, 100000000)) * 10 + 5) * std::pow(10.0, random.bounded(-14, 1));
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
    void addLocaleRows()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("weights");
        QTest::newRow("C, built-in weights") << "C" << "built-in";
        QTest::newRow("de_DE, built-in weights") << "de_DE" << "built-in";
        QTest::newRow("ar_EG, built-in weights") << "ar_EG" << "built-in";
        QTest::newRow("C, 2021 weights and other oxides") << "C" << "2021";
    }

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
                const QString input = pool[random.bounded(int(pool.size()))] + joint + kUnits[random.bounded(int(kUnits.size()))];
                const QString output = pool[random.bounded(int(pool.size()))] + joint + kUnits[random.bounded(int(kUnits.size()))];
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
