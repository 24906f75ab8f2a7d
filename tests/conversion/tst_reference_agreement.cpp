// The engine against the reference implementation it replaced: every answer bit for bit.
#include "FormulaGenerator.h"

#include "reference/ReferenceComparison.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

using QelCnv::Reference::Comparison;

namespace {

const QStringList kTypicalFormulas = {
    "H2O",       "CaCO3",      "Ca(OH)2",     "CuSO4*5H2O", "K3[Fe(CN)6]", "Fe0.95O",    "Al2(SO4)3",
    "(NH4)2HPO4", "MgCl2*6H2O", "Ca5(PO4)3OH", "SiO2",       "Fe3O4",       "UO2",        "Na2B4O7*10H2O",
    "Unq",       "Cl2",        "O2",          "",           "H2.5.3Oc",    "Fe2O31000",  "H0.000000000000000000001",
    "C6H12O6",   "NaCl",       "H",           "O",          "Ar",          "KAl(SO4)2*12H2O",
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

QStringList formulas()
{
    QStringList result = kTypicalFormulas + corpusLines();
    QRandomGenerator random(20261212);
    for (int i = 0; i < 4000; ++i)
        result.append(mutatedFormula(random));
    return result;
}

const QStringList kValues = {"10", "12.5", "12,5", "0.001234", "1E-30", "3.4E38", "-7", "abc", "", " 1.5 ", "100",
                             "0", "99999999", "1e5"};
const QList<qint16> kDigits = {-999, 0, 2, 5, 7, -2, 15, 300};
const QStringList kUnits = {"%", "ppm", "ppb", "g/l", "mg/kg", "", "wt%", "mol"};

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
