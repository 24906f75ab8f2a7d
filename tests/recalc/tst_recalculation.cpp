// Recalculation of rock analyses: SINCLAS's adjusted analyses and Mg#, total
// iron and its precedence, the split rules with iron conserved, the
// volatile-free sums, proportions, the rows that cannot be recalculated and
// their findings, the split rule's names and the appended columns.
#include <QelCnv/Engine.h>
#include <QelCnv/FindingCodes.h>
#include <QelCnv/Recalculation.h>

#include <QFile>
#include <QtTest>

#include <cmath>

using QelCnv::AmountReader;
using QelCnv::IronSplit;
using QelCnv::RecalcSettings;
using QelCnv::Recalculated;
using QelCnv::Recalculation;
using QelCnv::RockAnalysis;
using QelCnv::RockLayout;
using QelCnv::TableCell;

namespace {

const QStringList kHeader{"Sample", "SiO2 %", "TiO2 %", "Al2O3 %", "Fe2O3 %", "FeO %",  "FeOT %", "Fe2O3T %",
                          "MnO %",  "MgO %",  "CaO %",  "Na2O %",  "K2O %",   "P2O5 %", "LOI",    "Ni ppm"};

// A tholeiitic basalt with its iron as analysed (Kilauea-like), its cells for kHeader.
const QStringList kBasalt{"basalt", "49.5", "2.5",  "13.5", "2.0", "9.2",  "",    "",
                          "0.17",   "7.3",  "11.2", "2.3",  "0.5", "0.25", "0.4", "120"};

IronSplit splitNamed(const QString &name) { return *IronSplit::named(name); }

// The trace elements SINCLAS carries as oxides, and F and Cl as themselves.
const QStringList kCarried{"Ba", "Cr=Cr2O3", "Cs", "Li", "Ni=NiO", "Rb", "Sr", "V=V2O3", "Zr", "F", "Cl"};

Recalculated recalculate(const QStringList &row, const RecalcSettings &settings, const QStringList &header = kHeader,
                         const QLocale &locale = QLocale::c(), const QStringList &carried = {})
{
    const RockLayout layout = RockLayout::read(header, QelCnv::defaultVolatiles(), QStringLiteral("%"), carried);
    std::vector<std::string> texts;
    for (const qsizetype column : layout.columns())
        texts.push_back(row.value(column).toStdString());
    std::vector<TableCell> cells;
    for (const std::string &text : texts)
        cells.push_back(TableCell::ofText(text));
    RockAnalysis analysis;
    analysis.read(layout, cells.data(), AmountReader(locale));
    return Recalculation(layout, settings).recalculate(analysis);
}

RecalcSettings settingsWith(const QString &split, const QString &weights = QStringLiteral("2021"))
{
    RecalcSettings settings;
    settings.split = splitNamed(split);
    settings.weights = weights;
    settings.molecular = settings.cations = settings.mgNumber = true;
    return settings;
}

// The molar mass the recalculation uses: any formula's, carried as itself.
double molarMass(const QString &formula, const QString &weights)
{
    const RockLayout layout =
        RockLayout::read({formula + " %"}, QelCnv::defaultVolatiles(), QStringLiteral("%"), {formula + "=" + formula});
    return QelCnv::RockMasses(layout, weights).molarMass(0);
}

QStringList codesOf(const Recalculated &out)
{
    QStringList codes;
    for (const QelCnv::Finding &finding : out.findings)
        codes.append(finding.code);
    return codes;
}

// The fixture's rows: header, then one row per rock.
QList<QStringList> sinclasRows()
{
    QFile file(QStringLiteral(QELCNV_RECALC_DATA "/sinclas-verma.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty())
            rows.append(line.split(QLatin1Char(',')));
    }
    return rows;
}

} // namespace

class RecalculationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // SINCLAS's adjusted majors and Mg#, Le Maitre's volcanic split, 2021 weights, to 1e-3 wt %.
    void sinclas_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("row");
        const QList<QStringList> rows = sinclasRows();
        QVERIFY(rows.size() > 10);
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QStringList &row = rows[i];
            QTest::addRow("%s %s %s", qPrintable(row[0]), qPrintable(row[1]), qPrintable(row[2]))
                << rows.first() << row;
        }
    }
    void sinclas()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, row);
        const Recalculated out = recalculate(row, settingsWith("lemaitre-volcanic"), header, QLocale::c(), kCarried);
        QVERIFY2(out.recalculated, qPrintable(codesOf(out).join(", ")));
        const RockLayout layout = RockLayout::read(header, QelCnv::defaultVolatiles(), QStringLiteral("%"), kCarried);
        const Recalculation recalculation(layout, settingsWith("lemaitre-volcanic"));
        const QStringList names = recalculation.oxideNames();
        // Where a row carries trace elements, SINCLAS scales their oxides (and F and Cl) by a
        // factor 0.9905 to 0.9925 of the one it scales the majors by: its majors and traces sum to
        // 100, but not as one renormalisation, and its majors lie about 2e-3 wt % above ours.
        const bool traces = !row[header.indexOf("Ba ppm")].isEmpty();
        int compared = 0;
        for (qsizetype k = 0; k < names.size(); ++k) {
            const qsizetype column = header.indexOf(names[k].toUpper() + "ADJ");
            if (column < 0 || row[column].isEmpty())
                continue;
            const double expected = row[column].toDouble();
            QVERIFY(std::abs(out.oxides[size_t(k)] - expected) < (traces ? 3e-3 : 1e-3));
            if (traces && std::abs(out.oxides[size_t(k)] - expected) >= 1e-3)
                QEXPECT_FAIL("", "SINCLAS scales carried trace oxides apart from the majors", Continue);
            QVERIFY2(std::abs(out.oxides[size_t(k)] - expected) < 1e-3,
                     qPrintable(QStringLiteral("%1: %2, SINCLAS %3")
                                    .arg(names[k])
                                    .arg(out.oxides[size_t(k)], 0, 'g', 10)
                                    .arg(expected, 0, 'g', 10)));
            ++compared;
        }
        QCOMPARE(compared, 11);
        const double mgNumber = row[header.indexOf("VAL_MG")].toDouble();
        QVERIFY2(std::abs(out.mgNumber - mgNumber) < 1e-3, qPrintable(QString::number(out.mgNumber - mgNumber)));
    }

    // Every rule conserves iron and renormalises to 100.
    void ironConserved_data()
    {
        QTest::addColumn<QString>("split");
        QTest::addColumn<QStringList>("row");
        QStringList totalOnly = kBasalt;
        totalOnly[4] = totalOnly[5] = "";
        totalOnly[7] = "12.6";
        for (const char *split :
             {"0", "0.5", "1", "fe3=0", "fe3=0.2", "fe3=1", "lemaitre-volcanic", "lemaitre-plutonic"}) {
            QTest::addRow("%s, Fe2O3T", split) << split << totalOnly;
            QTest::addRow("%s, FeO and Fe2O3", split) << split << kBasalt;
        }
        QTest::newRow("as-analysed") << "as-analysed" << kBasalt;
    }
    void ironConserved()
    {
        QFETCH(QString, split);
        QFETCH(QStringList, row);
        for (const char *weights : {"built-in", "2021"}) {
            const RecalcSettings settings = settingsWith(split, weights);
            const Recalculated out = recalculate(row, settings);
            QVERIFY(out.recalculated);
            const double k = molarMass("Fe2O3", weights) / (2 * molarMass("FeO", weights));
            const double iron = out.split.feO * k + out.split.fe2O3;
            QVERIFY2(std::abs(iron / out.iron.fe2O3T - 1) < 1e-6, qPrintable(QString::number(iron - out.iron.fe2O3T)));
            double sum = 0;
            for (const double value : out.oxides)
                sum += value;
            QVERIFY2(std::abs(sum - 100) < 1e-9, qPrintable(QString::number(sum - 100, 'g', 17)));
            QCOMPARE(out.weights, QString::fromLatin1(weights));
            QCOMPARE(out.rule, settings.split.description());
        }
    }

    // clang-format off
    // The ratio each rule answers: a given one, Fe3+/ΣFe, Le Maitre's of the analysis as given, kept within [0, 1].
    void ratio_data()
    {
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("silica");
        QTest::addColumn<QString>("alkali"); // Na2O, K2O 0
        QTest::addColumn<double>("ratio");
        QTest::newRow("mass ratio") << "0.75" << "49.5" << "2.3" << 0.75;
        QTest::newRow("volcanic") << "lemaitre-volcanic" << "49.5" << "2.3" << 0.93 - 0.0042 * 49.5 - 0.022 * 2.3;
        QTest::newRow("plutonic") << "lemaitre-plutonic" << "49.5" << "2.3" << 0.88 - 0.0016 * 49.5 - 0.027 * 2.3;
        // 0.93 - 0.0042·80 - 0.022·27 = 0 at 27 % alkalis: one row each side.
        QTest::newRow("volcanic just above 0") << "lemaitre-volcanic" << "80" << "26.9" << 0.93 - 0.336 - 0.022 * 26.9;
        QTest::newRow("volcanic below 0 kept at 0") << "lemaitre-volcanic" << "80" << "27.1" << 0.0;
        QTest::newRow("plutonic above 1 kept at 1") << "lemaitre-plutonic" << "-80" << "0" << 1.0;
    }
    // clang-format on
    void ratio()
    {
        QFETCH(QString, split);
        QFETCH(QString, silica);
        QFETCH(QString, alkali);
        QFETCH(double, ratio);
        QStringList row = kBasalt;
        row[1] = silica;
        row[11] = alkali;
        row[12] = "0";
        const Recalculated out = recalculate(row, settingsWith(split));
        QVERIFY(out.recalculated);
        QVERIFY2(std::abs(out.split.ratio - ratio) < 1e-12, qPrintable(QString::number(out.split.ratio, 'g', 17)));
    }

    void ferric()
    {
        const Recalculated out = recalculate(kBasalt, settingsWith("fe3=0.25"));
        const double ferrous = out.split.feO / molarMass("FeO", "2021");
        const double ferricIron = 2 * out.split.fe2O3 / molarMass("Fe2O3", "2021");
        QVERIFY(std::abs(ferricIron / (ferricIron + ferrous) - 0.25) < 1e-12);
    }

    // Which iron the total comes from: a total column that holds an amount wins, Fe2O3T before FeOT.
    void totalIron_data()
    {
        QTest::addColumn<QStringList>("iron"); // Fe2O3, FeO, FeOT, Fe2O3T
        QTest::addColumn<QString>("from");
        QTest::addColumn<double>("fe2O3T"); // in FeO units where the source is FeO: times k below
        QTest::addColumn<QString>("code");
        QTest::newRow("Fe2O3T wins") << QStringList{"2", "9", "10", "12"} << "Fe2O3T" << 12.0 << "";
        QTest::newRow("FeOT next") << QStringList{"2", "9", "10", ""} << "FeOT" << -10.0 << "";
        QTest::newRow("n.a. total skipped") << QStringList{"2", "9", "n.a.", ""} << "FeO + Fe2O3" << -9.0 << "";
        QTest::newRow("FeO and Fe2O3") << QStringList{"2", "9", "", ""} << "FeO + Fe2O3" << -9.0 << "";
        QTest::newRow("FeO alone") << QStringList{"", "9", "", ""} << "FeO" << -9.0 << "";
        QTest::newRow("Fe2O3 alone") << QStringList{"3", "", "", ""} << "Fe2O3" << 3.0 << "";
        QTest::newRow("zero total") << QStringList{"2", "9", "", "0"} << "Fe2O3T" << 0.0 << "";
        QTest::newRow("limit in total") << QStringList{"2", "9", "", "<0.01"} << "" << 0.0 << "needs-amount";
        QTest::newRow("n.d. in FeO") << QStringList{"2", "n.d.", "", ""} << "" << 0.0 << "needs-amount";
        QTest::newRow("text in total") << QStringList{"", "", "", "x"} << "" << 0.0 << "not-a-number";
        QTest::newRow("no iron") << QStringList{"", "", "", ""} << "" << 0.0 << "no-iron";
    }
    void totalIron()
    {
        QFETCH(QStringList, iron);
        QFETCH(QString, from);
        QFETCH(double, fe2O3T);
        QFETCH(QString, code);
        QStringList row = kBasalt;
        for (int i = 0; i < 4; ++i)
            row[4 + i] = iron[i];
        const Recalculated out = recalculate(row, settingsWith("0.8"));
        QCOMPARE(out.iron.from, from);
        if (!code.isEmpty()) {
            QVERIFY(!out.recalculated);
            QCOMPARE(codesOf(out), QStringList{code});
            QVERIFY(std::isnan(out.mgNumber));
            return;
        }
        QVERIFY(out.recalculated);
        const double k = molarMass("Fe2O3", "2021") / (2 * molarMass("FeO", "2021"));
        const bool pair = from == "FeO + Fe2O3";
        const double expected = pair ? 9 * k + 2 : (fe2O3T < 0 ? -fe2O3T * k : fe2O3T);
        QVERIFY(std::abs(out.iron.fe2O3T - expected) < 1e-12);
    }

    // Rows that cannot be recalculated have findings and no values; Mg# without MgO only a warning.
    void failures_data()
    {
        QTest::addColumn<QString>("split");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("recalculated");
        QTest::addColumn<QString>("code");
        QTest::newRow("no SiO2 for Le Maitre") << "lemaitre-volcanic" << 1 << "" << false << "no-silica";
        QTest::newRow("no SiO2, a given ratio") << "0.8" << 1 << "" << true << "";
        QTest::newRow("limit in an oxide") << "0.8" << 8 << "<0.01" << false << "needs-amount";
        QTest::newRow("n.d. in an oxide") << "0.8" << 8 << "n.d." << false << "needs-amount";
        QTest::newRow("text in an oxide") << "0.8" << 8 << "abc" << false << "not-a-number";
        QTest::newRow("empty oxide") << "0.8" << 8 << "" << true << "";
        QTest::newRow("as analysed without FeO") << "as-analysed" << 5 << "" << false << "no-iron-pair";
        QTest::newRow("no MgO for Mg#") << "0.8" << 9 << "" << true << "no-magnesium";
        QTest::newRow("limit in LOI") << "0.8" << 14 << "<0.1" << true << "needs-amount";
        QTest::newRow("trace element ignored") << "0.8" << 15 << "n.d." << true << "";
    }
    void failures()
    {
        QFETCH(QString, split);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(bool, recalculated);
        QFETCH(QString, code);
        QStringList row = kBasalt;
        row[column] = cell;
        const Recalculated out = recalculate(row, settingsWith(split));
        QCOMPARE(out.recalculated, recalculated);
        QCOMPARE(codesOf(out), code.isEmpty() ? QStringList() : QStringList{code});
        if (!out.findings.isEmpty()) {
            QCOMPARE(out.findings.first().isError(), !recalculated);
            QVERIFY(out.findings.first().message.endsWith(QLatin1Char('.')));
        }
        const Recalculation recalculation(RockLayout::read(kHeader), settingsWith(split));
        std::vector<double> values;
        QelCnv::recalcColumnValues(recalculation, out, values);
        QCOMPARE(qsizetype(values.size()), QelCnv::recalcColumnNames(recalculation).size() - 1);
        const bool allEmpty = std::all_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
        QCOMPARE(allEmpty, !recalculated);
    }

    // A table row's "<x" and "n.d." cells become what the settings choose, read as the tool and the
    // module read rows; the oxide is then given as x/2, 0, x or not at all.
    void belowLimit_data()
    {
        using QelCnv::BelowLimit;
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("recalculated");
        QTest::addColumn<double>("manganese"); // MnO wt % as given; NaN: not given
        const double none = std::nan("");
        QTest::newRow("keep, a limit") << int(BelowLimit::Keep) << "<0.2" << false << none;
        QTest::newRow("half, a limit") << int(BelowLimit::Half) << "<0.2" << true << 0.1;
        QTest::newRow("zero, a limit") << int(BelowLimit::Zero) << "<0.2" << true << 0.0;
        QTest::newRow("limit, a limit") << int(BelowLimit::Limit) << "< 0.2" << true << 0.2;
        QTest::newRow("empty, a limit") << int(BelowLimit::Empty) << "<0.2" << true << none;
        QTest::newRow("half, n.d.") << int(BelowLimit::Half) << "n.d." << false << none;
        QTest::newRow("limit, n.d.") << int(BelowLimit::Limit) << "n.d." << false << none;
        QTest::newRow("zero, n.d.") << int(BelowLimit::Zero) << "n.d." << true << 0.0;
        QTest::newRow("empty, n.d.") << int(BelowLimit::Empty) << "n.d." << true << none;
        QTest::newRow("half, a range above") << int(BelowLimit::Half) << ">0.2" << false << none;
    }
    void belowLimit()
    {
        QFETCH(int, choice);
        QFETCH(QString, cell);
        QFETCH(bool, recalculated);
        QFETCH(double, manganese);
        RecalcSettings settings = settingsWith("0.8");
        settings.anhydrous = false;
        settings.belowLimit = QelCnv::BelowLimit(choice);
        const RockLayout layout = RockLayout::read(kHeader);
        const Recalculation recalculation(layout, settings);
        QStringList row = kBasalt;
        row[8] = cell; // MnO %
        std::vector<std::string> texts;
        for (const qsizetype column : layout.columns())
            texts.push_back(row.value(column).toStdString());
        std::vector<TableCell> cells;
        for (const std::string &text : texts)
            cells.push_back(TableCell::ofText(text));
        RockAnalysis analysis;
        std::vector<double> values;
        const Recalculated out =
            QelCnv::recalculateRow(recalculation, cells.data(), AmountReader(QLocale::c()), analysis, values);
        QCOMPARE(out.recalculated, recalculated);
        QCOMPARE(codesOf(out), recalculated ? QStringList() : QStringList{QelCnv::FindingCode::NeedsAmount});
        if (!recalculated)
            return;
        const double given = out.oxides[size_t(recalculation.oxideNames().indexOf("MnO"))];
        QVERIFY2(std::isnan(manganese) ? std::isnan(given) : given == manganese, qPrintable(QString::number(given)));
    }

    // The totals, mol %, cation fractions and oxygen of the basalt, from the engine's masses.
    void proportions()
    {
        const Recalculated out = recalculate(kBasalt, settingsWith("as-analysed"));
        QVERIFY(out.recalculated);
        double given = 0;
        for (const int column : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13})
            given += kBasalt[column].toDouble();
        QVERIFY(std::abs(out.volatileFreeTotal - given) < 1e-12);
        QVERIFY(std::abs(out.analyticalTotal - given - 0.4) < 1e-12);
        double molPercent = 0, fractions = 0, oxygen = 0;
        const Recalculation recalculation(RockLayout::read(kHeader), settingsWith("as-analysed"));
        for (size_t k = 0; k < out.oxides.size(); ++k) {
            const QString name = recalculation.oxideNames()[qsizetype(k)];
            QVERIFY(std::abs(out.moles[k] - out.oxides[k] / molarMass(name, "2021")) < 1e-15);
            molPercent += out.molPercent[k];
            fractions += out.cationFractions[k];
            oxygen += out.moles[k]
                * (name == "Fe2O3" || name == "Al2O3"     ? 3
                       : name == "P2O5"                   ? 5
                       : name == "SiO2" || name == "TiO2" ? 2
                                                          : 1);
        }
        QVERIFY(std::abs(molPercent - 100) < 1e-9);
        QVERIFY(std::abs(fractions - 1) < 1e-12);
        QVERIFY(std::abs(out.oxygen - oxygen) < 1e-12);
        const double mg = out.oxides[size_t(recalculation.oxideNames().indexOf("MgO"))] / molarMass("MgO", "2021");
        const double fe = out.split.feO / 100 * 100 / given / molarMass("FeO", "2021") * 100;
        QVERIFY(std::abs(out.mgNumber - 100 * mg / (mg + fe)) < 1e-9);
    }

    // A carried element joins the oxides as its oxide: Ba ppm as BaO %, V ppm as the V2O3 asked for.
    void carried()
    {
        const QStringList header{"SiO2 %", "FeO %", "Ba ppm", "V ppm"};
        RecalcSettings settings = settingsWith("0.8");
        settings.anhydrous = false;
        const Recalculated out =
            recalculate({"50", "10", "1000", "200"}, settings, header, QLocale::c(), {"Ba", "V=V2O3"});
        const Recalculation recalculation(
            RockLayout::read(header, QelCnv::defaultVolatiles(), QStringLiteral("%"), {"Ba", "V=V2O3"}), settings);
        QCOMPARE(recalculation.oxideNames(), (QStringList{"SiO2", "Fe2O3", "FeO", "BaO", "V2O3"}));
        const double ba = 0.1 * molarMass("BaO", "2021") / molarMass("Ba", "2021");
        const double v = 0.02 * molarMass("V2O3", "2021") / (2 * molarMass("V", "2021"));
        QVERIFY(std::abs(out.oxides[3] - ba) < 1e-15);
        QVERIFY(std::abs(out.oxides[4] - v) < 1e-15);
        QVERIFY(std::abs(out.volatileFreeTotal - (50 + out.split.feO + out.split.fe2O3 + ba + v)) < 1e-12);
    }

    // Without anhydrous the split analysis stays as given.
    void notAnhydrous()
    {
        RecalcSettings settings = settingsWith("as-analysed");
        settings.anhydrous = false;
        const Recalculated out = recalculate(kBasalt, settings);
        QCOMPARE(out.oxides[0], 49.5);
        const Recalculation recalculation(RockLayout::read(kHeader), settings);
        const QStringList names = QelCnv::recalcColumnNames(recalculation);
        QVERIFY(names.contains("FeO % split"));
        QVERIFY(!names.contains("SiO2 % adj"));
    }

    // clang-format off
    // Cells read in the number format of a locale, never the desktop's.
    void locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("silica");
        QTest::newRow("C") << "C" << "49.5";
        QTest::newRow("de_DE") << "de_DE" << "49,5";
    }
    // clang-format on
    void locale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, silica);
        QLocale::setDefault(QLocale(locale));
        QStringList row = kBasalt;
        for (QString &cell : row)
            cell.replace(QLatin1Char('.'), QLocale(locale).decimalPoint());
        QCOMPARE(row[1], silica);
        const Recalculated out = recalculate(row, settingsWith("lemaitre-volcanic"), kHeader, QLocale(locale));
        QLocale::setDefault(QLocale::c());
        const Recalculated reference = recalculate(kBasalt, settingsWith("lemaitre-volcanic"));
        QVERIFY(out.recalculated);
        QCOMPARE(out.oxides, reference.oxides);
    }

    void splitNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::newRow("volcanic") << "lemaitre-volcanic" << true << "lemaitre-volcanic";
        QTest::newRow("plutonic, capitals") << "LeMaitre-Plutonic" << true << "lemaitre-plutonic";
        QTest::newRow("as analysed") << "as-analysed" << true << "as-analysed";
        QTest::newRow("ratio") << "0.8" << true << "0.8";
        QTest::newRow("ratio 0") << "0" << true << "0";
        QTest::newRow("ratio 1") << "1" << true << "1";
        QTest::newRow("ratio above 1") << "1.01" << false << "";
        QTest::newRow("ratio below 0") << "-0.01" << false << "";
        QTest::newRow("ferric") << "fe3=0.15" << true << "fe3=0.15";
        QTest::newRow("ferric above 1") << "fe3=2" << false << "";
        QTest::newRow("decimal comma") << "0,8" << false << "";
        QTest::newRow("unknown") << "middlemost" << false << "";
    }
    void splitNames()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        const std::optional<IronSplit> split = IronSplit::named(text);
        QCOMPARE(bool(split), valid);
        if (split)
            QCOMPARE(split->name(), name);
    }

    void columnNames()
    {
        const RockLayout layout = RockLayout::read({"SiO2 %", "FeOT %", "MgO %", "LOI"});
        RecalcSettings settings = settingsWith("lemaitre-volcanic");
        const QStringList names = QelCnv::recalcColumnNames(Recalculation(layout, settings));
        const QStringList expected{"Iron from",
                                   "Fe2O3T % calc",
                                   "FeO/(FeO+Fe2O3)",
                                   "Total % analysed",
                                   "Total % volatile-free",
                                   "SiO2 % adj",
                                   "Fe2O3 % adj",
                                   "FeO % adj",
                                   "MgO % adj",
                                   "SiO2 mol/100 g",
                                   "Fe2O3 mol/100 g",
                                   "FeO mol/100 g",
                                   "MgO mol/100 g",
                                   "SiO2 mol %",
                                   "Fe2O3 mol %",
                                   "FeO mol %",
                                   "MgO mol %",
                                   "Si cat/100 g",
                                   "Fe3+ cat/100 g",
                                   "Fe2+ cat/100 g",
                                   "Mg cat/100 g",
                                   "Si cat",
                                   "Fe3+ cat",
                                   "Fe2+ cat",
                                   "Mg cat",
                                   "O mol/100 g",
                                   "Mg#"};
        QCOMPARE(names, expected);
    }
};

QTEST_GUILESS_MAIN(RecalculationTest)
#include "tst_recalculation.moc"
