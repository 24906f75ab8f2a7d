// The standard igneous (CIPW) norm: SINCLAS's published norms from its adjusted
// analyses and from the raw ones, the minerals of ideal compositions, the
// desilication steps, the rows the norm refuses and the appended columns.
//
// Published values: tests/norm/data/sinclas-norms.csv and sinclas-verma-all.csv (every row
// of the file), the output of SINCLAS (Verma et al. 2002, 2003) as shipped in pyrolite's
// test data (see their README).
#include <QelCnv/Engine.h>
#include <QelCnv/FindingCodes.h>
#include <QelCnv/Norm.h>

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cmath>

using QelCnv::NormEndMember;
using QelCnv::NormMineral;
using QelCnv::NormResult;

namespace {

constexpr double kAgreement = 0.01; // wt %

// A fixture: header, then one row per rock.
QList<QStringList> sinclasRows(const QString &fixture)
{
    QFile file(QStringLiteral(QELCNV_NORM_DATA "/") + fixture);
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

// SINCLAS's column of each mineral and end-member part.
const QStringList kSinclasMinerals{"Q",  "OR", "AB", "AN",  "LC", "NE", "KP", "C",   "AC",  "NS",
                                   "KS", "DI", "WO", "HY",  "OL", "MT", "HE", "IL",  "SPH", "PER",
                                   "RU", "AP", "CC", "ZIR", "FR", "HL", "TH", "PYR", "CHR", "CS"};
const QStringList kSinclasParts{"DIM", "DIF", "HYM", "HYF", "FO", "FA"};

// The oxide a SINCLAS column "…ADJ" gives, as the norm names it.
QString oxideOf(QString column)
{
    column.chop(3);
    static const QHash<QString, QString> names{
        {"SIO2", "SiO2"}, {"TIO2", "TiO2"}, {"AL2O3", "Al2O3"}, {"FE2O3", "Fe2O3"}, {"FEO", "FeO"},   {"MNO", "MnO"},
        {"MGO", "MgO"},   {"CAO", "CaO"},   {"NA2O", "Na2O"},   {"K2O", "K2O"},     {"P2O5", "P2O5"}, {"BAO", "BaO"},
        {"CO2", "CO2"},   {"COO", "CoO"},   {"CR2O3", "Cr2O3"}, {"CS2O", "Cs2O"},   {"LI2O", "Li2O"}, {"NIO", "NiO"},
        {"RB2O", "Rb2O"}, {"SO3", "SO3"},   {"SROADJ", ""},     {"SRO", "SrO"},     {"V2O3", "V2O3"}, {"ZRO2", "ZrO2"},
        {"S", "S"},       {"F", "F"},       {"CL", "Cl"}};
    return names.value(column);
}

double number(const QString &text) { return text == QLatin1String("none") || text.isEmpty() ? 0 : text.toDouble(); }

// Every mineral and part of `norm` that differs from SINCLAS's by more than kAgreement.
QStringList disagreements(const NormResult &norm, const QStringList &header, const QStringList &row)
{
    const auto sinclas = [&](const QString &mineral) { return number(row[header.indexOf(mineral + "_NORM")]); };
    QStringList out;
    const auto compare = [&](const QString &name, double ours, double theirs) {
        if (!(std::abs(ours - theirs) <= kAgreement))
            out.append(QStringLiteral("%1 %2 (SINCLAS %3)").arg(name).arg(ours, 0, 'f', 4).arg(theirs, 0, 'f', 4));
    };
    for (int i = 0; i < QelCnv::NormMineralCount; ++i) {
        const auto mineral = NormMineral(i);
        // SINCLAS's diopside column adds the rock's wollastonite.
        const double theirs = sinclas(kSinclasMinerals[i]) - (mineral == NormMineral::Di ? sinclas("WO") : 0);
        compare(QelCnv::normAbbreviation(mineral), norm[mineral], theirs);
    }
    for (int i = 0; i < QelCnv::NormEndMemberCount; ++i)
        compare(QelCnv::normEndMemberAbbreviation(NormEndMember(i)), norm[NormEndMember(i)], sinclas(kSinclasParts[i]));
    compare("DI", norm.differentiationIndex, number(row[header.indexOf("DI")]));
    return out;
}

QStringList codesOf(const NormResult &norm);

// The fixtures: the development sample, then every row of SINCLAS's test file.
const QStringList kSinclasFixtures{"sinclas-norms.csv", "sinclas-verma-all.csv"};

// The rows whose published norm is not reproduced, by fixture and CONSECUT, with the reason (see the README).
const QHash<QString, const char *> kKnownDisagreements{
    {"sinclas-norms.csv 547", "SINCLAS's norm of a row with F uses more CaO than its analysis holds (sum 100.32 %)"},
    {"sinclas-norms.csv 548", "SINCLAS's norm of a row with F uses more CaO than its analysis holds (sum 100.09 %)"}};

// The rows SINCLAS norms though they hold less SiO2 than their olivine needs (it writes the deficit as
// DEFSIO2), which this norm refuses with its finding.
const QHash<QString, const char *> kRefusedHere{
    {"sinclas-verma-all.csv 415", "a komatiite 6.93 % short of SiO2: SINCLAS writes An, Ol and Cs of 106.93 %"}};

// The silicate rows of SINCLAS's test file it gives no norm for, with the reason.
const QHash<QString, const char *> kWithoutSinclasNorm{{"275", "P2O5 0, flagged for its detection limit"},
                                                       {"276", "P2O5 0, flagged for its detection limit"},
                                                       {"519", "aillikite, SiO2 26.5 %"},
                                                       {"520", "aillikite, SiO2 27.7 %"},
                                                       {"521", "aillikite, SiO2 27.4 %"},
                                                       {"522", "aillikite, SiO2 29.1 %"},
                                                       {"523", "aillikite, SiO2 29.9 %"},
                                                       {"530", "Al2O3 written 13073"},
                                                       {"531", "Al2O3 written 13096"},
                                                       {"532", "MnO not given"},
                                                       {"544", "MnO 0"},
                                                       {"546", "MnO 0"}};

const char *knownDisagreement(const QString &fixture, const QStringList &row)
{
    return kKnownDisagreements.value(fixture + ' ' + row[0]);
}

const char *refusedHere(const QString &fixture, const QStringList &row)
{
    return kRefusedHere.value(fixture + ' ' + row[0]);
}

// `norm` against the published one: a row of kRefusedHere is refused for its silica deficit; any other agrees on
// every mineral and part to kAgreement, or is a known disagreement.
void compareWithSinclas(const NormResult &norm, const QString &fixture, const QStringList &header,
                        const QStringList &row)
{
    if (const char *reason = refusedHere(fixture, row)) {
        QVERIFY2(codesOf(norm) == QStringList{QelCnv::FindingCode::SilicaDeficit}, reason);
        return;
    }
    QVERIFY2(norm.normed, qPrintable(codesOf(norm).join(',')));
    const QStringList differ = disagreements(norm, header, row);
    if (const char *reason = knownDisagreement(fixture, row))
        QEXPECT_FAIL("", reason, Continue);
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral("; "))));
}

// One data row per rock SINCLAS gives a norm for, in every fixture; `keep` may edit or refuse a row.
template <typename Keep>
void addSinclasRows(Keep keep)
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("row");
    for (const QString &fixture : kSinclasFixtures) {
        const QList<QStringList> rows = sinclasRows(fixture);
        QVERIFY(rows.size() > 1);
        for (qsizetype r = 1; r < rows.size(); ++r) {
            QStringList row = rows[r];
            if (!row[rows[0].indexOf("SUM_NORM")].isEmpty() && keep(rows[0], row))
                QTest::addRow("%s %s %s", qPrintable(fixture.section('.', 0, 0)), qPrintable(row[0]),
                              qPrintable(row[1]))
                    << fixture << rows[0] << row;
        }
    }
}

// Verma et al. (2003)'s molecular weights of the oxides, to make ideal compositions.
const QHash<QString, double> kOxideWeights{{"SiO2", 60.0843},    {"TiO2", 79.8658},  {"Al2O3", 101.961276},
                                           {"Fe2O3", 159.6882},  {"FeO", 71.8444},   {"MgO", 40.3044},
                                           {"CaO", 56.0774},     {"Na2O", 61.97894}, {"K2O", 94.196},
                                           {"P2O5", 141.944522}, {"ZrO2", 123.2228}, {"CO2", 44.0095}};

// The norm of an analysis given in moles of oxides ("K2O", 1, "Al2O3", 1, ...), brought to 100 wt %.
NormResult normOfMoles(const QList<QPair<QString, double>> &moles)
{
    QStringList names;
    std::vector<double> percent;
    double total = 0;
    for (const auto &[oxide, amount] : moles) {
        names.append(oxide);
        percent.push_back(amount * kOxideWeights.value(oxide));
        total += percent.back();
    }
    for (double &value : percent)
        value *= 100 / total;
    return QelCnv::cipwNorm(names, percent);
}

using Moles = QList<QPair<QString, double>>;

QStringList formed(const NormResult &norm)
{
    QStringList minerals;
    for (int i = 0; i < QelCnv::NormMineralCount; ++i) {
        if (norm.minerals[size_t(i)] > 1e-9)
            minerals.append(QelCnv::normAbbreviation(NormMineral(i)));
    }
    return minerals;
}

QStringList codesOf(const NormResult &norm)
{
    QStringList codes;
    for (const QelCnv::Finding &finding : norm.findings)
        codes.append(finding.code);
    return codes;
}

// The norm of a table row (header cells with units) through the recalculation.
NormResult normOfRow(const QStringList &header, const QStringList &row, const QString &split = "lemaitre-volcanic")
{
    const auto layout = QelCnv::RockLayout::read(header);
    QelCnv::RecalcSettings settings;
    settings.split = *QelCnv::IronSplit::named(split);
    settings.weights = QStringLiteral("2021");
    std::vector<std::string> texts;
    for (const qsizetype column : layout.columns())
        texts.push_back(row.value(column).toStdString());
    std::vector<QelCnv::TableCell> cells;
    for (const std::string &text : texts)
        cells.push_back(QelCnv::TableCell::ofText(text));
    QelCnv::RockAnalysis analysis;
    std::vector<double> values;
    const NormResult norm = QelCnv::normRow(QelCnv::CipwNorm(layout, settings), cells.data(),
                                            QelCnv::AmountReader(QLocale::c()), analysis, values);
    if (values.size() != size_t(QelCnv::normColumnNames().size()))
        qWarning("normRow gave %zu values", values.size());
    return norm;
}

} // namespace

class NormTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // SINCLAS's norm of its own adjusted analysis, every mineral and part to 0.01 wt %.
    void sinclasAdjusted_data()
    {
        addSinclasRows([](const QStringList &, QStringList &) { return true; });
    }
    void sinclasAdjusted()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, header);
        QFETCH(QStringList, row);
        QStringList oxides;
        std::vector<double> percent;
        for (qsizetype c = 0; c < header.size(); ++c) {
            if (header[c].endsWith(QLatin1String("ADJ"))) {
                oxides.append(oxideOf(header[c]));
                percent.push_back(number(row[c]));
            }
        }
        compareWithSinclas(QelCnv::cipwNorm(oxides, percent), fixture, header, row);
    }

    // From the raw analysis: Le Maitre's volcanic split and volatile-free 100 % (2021 weights), then the
    // norm, to 0.01 wt %; the rows without minor elements (SINCLAS folds those in apart from the majors).
    void sinclasRaw_data()
    {
        addSinclasRows([](const QStringList &header, QStringList &row) {
            const qsizetype co2 = header.indexOf("CO2");
            // SINCLAS leaves CO2 out of a row whose minor elements it does not use (446, 516, 403): so must we.
            if (number(row[co2]) > 0 && number(row[header.indexOf("CO2ADJ")]) == 0)
                row[co2].clear();
            return number(row[header.indexOf("BAOADJ")]) == 0;
        });
    }
    void sinclasRaw()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, header);
        QFETCH(QStringList, row);
        QStringList rawHeader = header.mid(0, header.indexOf("SIO2ADJ"));
        const NormResult norm = normOfRow(rawHeader, row.mid(0, rawHeader.size()));
        compareWithSinclas(norm, fixture, header, row);
        if (!norm.normed)
            return;
        // SINCLAS counts P2O5 beyond the CaO of apatite (FREEOX) in its sum; the norm leaves it out.
        QVERIFY(std::abs(norm.sum - (100 - number(row[header.indexOf("FREEOX")]))) < 1e-6);
    }

    // SINCLAS's test file: every rock it gives no norm for is a carbonatite or listed with its reason.
    void sinclasWithoutNorm()
    {
        const QList<QStringList> rows = sinclasRows(kSinclasFixtures.last());
        QVERIFY(rows.size() > 1);
        const qsizetype sum = rows[0].indexOf("SUM_NORM"), type = rows[0].indexOf("ROCK_TYPE");
        QStringList listed;
        for (qsizetype r = 1; r < rows.size(); ++r) {
            if (rows[r][sum].isEmpty() && rows[r][type] != QLatin1String("Carbonatite"))
                listed.append(rows[r][0]);
        }
        QStringList expected = kWithoutSinclasNorm.keys();
        std::sort(expected.begin(), expected.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(listed, expected);
    }

    // Ideal compositions: which minerals form, each desilication step reached, and mass conserved.
    void minerals_data()
    {
        QTest::addColumn<Moles>("moles");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("quartz") << Moles{{"SiO2", 1}} << QStringList{"Q"};
        QTest::newRow("orthoclase") << Moles{{"K2O", 1}, {"Al2O3", 1}, {"SiO2", 6}} << QStringList{"Or"};
        QTest::newRow("albite") << Moles{{"Na2O", 1}, {"Al2O3", 1}, {"SiO2", 6}} << QStringList{"Ab"};
        QTest::newRow("anorthite") << Moles{{"CaO", 1}, {"Al2O3", 1}, {"SiO2", 2}} << QStringList{"An"};
        QTest::newRow("corundum beyond anorthite")
            << Moles{{"CaO", 1}, {"Al2O3", 2}, {"SiO2", 2}} << QStringList{"An", "C"};
        QTest::newRow("acmite") << Moles{{"Na2O", 1}, {"Fe2O3", 1}, {"SiO2", 4}} << QStringList{"Ac"};
        QTest::newRow("sodium metasilicate beyond acmite")
            << Moles{{"Na2O", 2}, {"Fe2O3", 1}, {"SiO2", 5}} << QStringList{"Ac", "Ns"};
        QTest::newRow("potassium metasilicate") << Moles{{"K2O", 1}, {"SiO2", 1}} << QStringList{"Ks"};
        QTest::newRow("diopside") << Moles{{"CaO", 1}, {"MgO", 1}, {"SiO2", 2}} << QStringList{"Di"};
        QTest::newRow("wollastonite") << Moles{{"CaO", 1}, {"SiO2", 1}} << QStringList{"Wo"};
        QTest::newRow("hypersthene") << Moles{{"MgO", 1}, {"SiO2", 1}} << QStringList{"Hy"};
        QTest::newRow("magnetite and ilmenite, quartz")
            << Moles{{"FeO", 2}, {"Fe2O3", 1}, {"TiO2", 1}, {"SiO2", 1}} << QStringList{"Q", "Mt", "Il"};
        QTest::newRow("hematite and rutile, quartz")
            << Moles{{"Fe2O3", 1}, {"TiO2", 1}, {"SiO2", 1}} << QStringList{"Q", "Hm", "Ru"};
        QTest::newRow("titanite") << Moles{{"CaO", 1}, {"TiO2", 1}, {"SiO2", 1}} << QStringList{"Tn"};
        QTest::newRow("apatite and zircon")
            << Moles{{"CaO", 10}, {"P2O5", 3}, {"ZrO2", 1}, {"SiO2", 1}} << QStringList{"Ap", "Z"};
        QTest::newRow("calcite and quartz") << Moles{{"CaO", 1}, {"CO2", 1}, {"SiO2", 2}} << QStringList{"Q", "Cc"};
        // Desilication, each step and the one before it.
        QTest::newRow("hypersthene to olivine") << Moles{{"MgO", 2}, {"SiO2", 1.5}} << QStringList{"Hy", "Ol"};
        QTest::newRow("olivine") << Moles{{"MgO", 2}, {"SiO2", 1}} << QStringList{"Ol"};
        QTest::newRow("titanite to perovskite")
            << Moles{{"CaO", 1}, {"TiO2", 1}, {"MgO", 2}, {"SiO2", 1.5}} << QStringList{"Ol", "Tn", "Pf"};
        QTest::newRow("albite to nepheline")
            << Moles{{"Na2O", 1}, {"Al2O3", 1}, {"SiO2", 4}} << QStringList{"Ab", "Ne"};
        QTest::newRow("nepheline") << Moles{{"Na2O", 1}, {"Al2O3", 1}, {"SiO2", 2}} << QStringList{"Ne"};
        QTest::newRow("orthoclase to leucite")
            << Moles{{"K2O", 1}, {"Al2O3", 1}, {"SiO2", 5}} << QStringList{"Or", "Lc"};
        QTest::newRow("leucite") << Moles{{"K2O", 1}, {"Al2O3", 1}, {"SiO2", 4}} << QStringList{"Lc"};
        QTest::newRow("wollastonite to calcium orthosilicate")
            << Moles{{"CaO", 3}, {"SiO2", 2}} << QStringList{"Wo", "Cs"};
        QTest::newRow("calcium orthosilicate") << Moles{{"CaO", 2}, {"SiO2", 1}} << QStringList{"Cs"};
        QTest::newRow("diopside to calcium orthosilicate and olivine")
            << Moles{{"CaO", 2}, {"MgO", 2}, {"SiO2", 3}} << QStringList{"Di", "Ol", "Cs"};
        QTest::newRow("monticellite as calcium orthosilicate and olivine")
            << Moles{{"CaO", 1}, {"MgO", 1}, {"SiO2", 1}} << QStringList{"Ol", "Cs"};
        QTest::newRow("leucite to kaliophilite")
            << Moles{{"K2O", 2}, {"Al2O3", 2}, {"SiO2", 6}} << QStringList{"Lc", "Kp"};
        QTest::newRow("kaliophilite") << Moles{{"K2O", 1}, {"Al2O3", 1}, {"SiO2", 2}} << QStringList{"Kp"};
    }
    void minerals()
    {
        QFETCH(Moles, moles);
        QFETCH(QStringList, expected);
        const NormResult norm = normOfMoles(moles);
        QVERIFY2(norm.normed, qPrintable(codesOf(norm).join(',')));
        QCOMPARE(formed(norm), expected);
        QVERIFY(std::abs(norm.sum - 100) < 1e-9);
        if (expected.size() == 1)
            QVERIFY(std::abs(norm.minerals[size_t(QelCnv::normColumnNames().indexOf(expected[0] + " norm"))] - 100)
                    < 1e-9);
    }

    // Di, Hy and Ol share one MgO/(MgO + FeO); the parts add up to the mineral.
    void endMembers()
    {
        const NormResult norm = normOfMoles({{"CaO", 1}, {"MgO", 3}, {"FeO", 1}, {"SiO2", 4}});
        QCOMPARE(formed(norm), (QStringList{"Di", "Hy", "Ol"}));
        QVERIFY(std::abs(norm[NormEndMember::DiMg] + norm[NormEndMember::DiFe] - norm[NormMineral::Di]) < 1e-12);
        QVERIFY(std::abs(norm[NormEndMember::Fo] + norm[NormEndMember::Fa] - norm[NormMineral::Ol]) < 1e-12);
        // Mg : Fe = 3 : 1 in moles of each mineral: Hy Mg / Hy Fe = 3 M(MgSiO3) / M(FeSiO3).
        QCOMPARE(norm[NormEndMember::HyMg] / norm[NormEndMember::HyFe], 3 * 100.3887 / 131.9287);
    }

    // The analyses the norm does not make, one each side of where it stops.
    void refused_data()
    {
        QTest::addColumn<Moles>("moles");
        QTest::addColumn<QString>("code");
        QTest::newRow("no SiO2") << Moles{{"MgO", 1}, {"CaO", 1}} << QString(QelCnv::FindingCode::NoSilica);
        QTest::newRow("forsterite") << Moles{{"MgO", 2}, {"SiO2", 1}} << QString();
        QTest::newRow("less SiO2 than forsterite")
            << Moles{{"MgO", 2}, {"SiO2", 0.999}} << QString(QelCnv::FindingCode::SilicaDeficit);
        QTest::newRow("CO2 as much as CaO") << Moles{{"CaO", 1}, {"CO2", 1}, {"SiO2", 2}} << QString();
        QTest::newRow("CO2 beyond CaO") << Moles{{"CaO", 1}, {"CO2", 1.01}, {"SiO2", 2}}
                                        << QString(QelCnv::FindingCode::Carbonatite);
        // Calcite 49.9 and 50.1 wt % of a calcite-quartz rock.
        QTest::newRow("calcite 49.9 %") << Moles{{"CaO", 0.49856}, {"CO2", 0.49856}, {"SiO2", 0.83413}} << QString();
        QTest::newRow("calcite 50.1 %") << Moles{{"CaO", 0.50056}, {"CO2", 0.50056}, {"SiO2", 0.83080}}
                                        << QString(QelCnv::FindingCode::Carbonatite);
    }
    void refused()
    {
        QFETCH(Moles, moles);
        QFETCH(QString, code);
        const NormResult norm = normOfMoles(moles);
        QCOMPARE(norm.normed, code.isEmpty());
        QCOMPARE(codesOf(norm), code.isEmpty() ? QStringList() : QStringList{code});
        if (!norm.normed) {
            QVERIFY(std::isnan(norm.sum) && std::isnan(norm[NormMineral::Q]) && std::isnan(norm[NormEndMember::Fo]));
            QVERIFY(!norm.findings.first().message.isEmpty());
        }
    }

    // P2O5 beyond the CaO apatite takes is left out with a warning, the rest normed; all of it taken, none.
    void leftovers_data()
    {
        QTest::addColumn<Moles>("moles");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("CaO for all the apatite") << Moles{{"CaO", 10}, {"P2O5", 3}, {"SiO2", 1}} << QStringList();
        QTest::newRow("CaO short of apatite")
            << Moles{{"CaO", 10}, {"P2O5", 3.01}, {"SiO2", 1}} << QStringList{QelCnv::FindingCode::NormLeftover};
    }
    void leftovers()
    {
        QFETCH(Moles, moles);
        QFETCH(QStringList, codes);
        const NormResult norm = normOfMoles(moles);
        QVERIFY(norm.normed);
        QCOMPARE(codesOf(norm), codes);
        QCOMPARE(formed(norm), (QStringList{"Q", "Ap"}));
        QCOMPARE(norm.sum < 100 - 1e-6, !codes.isEmpty());
    }

    // A CO2 column is the rock's carbonate: a carbonatite is refused; a row the
    // recalculation cannot take keeps its findings and no norm.
    void tableRows()
    {
        const QStringList header{"Sample", "SiO2 %", "Al2O3 %", "Fe2O3T %", "MgO %", "CaO %", "Na2O %", "CO2 %"};
        const NormResult carbonatite =
            normOfRow(header, {"469", "4.86", "0.3", "2.22", "0.31", "50.45", "1.09", "34.84"});
        QCOMPARE(codesOf(carbonatite), QStringList{QelCnv::FindingCode::Carbonatite});
        const NormResult basalt = normOfRow(header, {"b", "49.5", "14", "12", "7", "11", "2.5", "0.5"});
        QVERIFY(basalt.normed);
        QVERIFY(basalt[NormMineral::Cc] > 1.1 && basalt[NormMineral::Cc] < 1.2);
        const NormResult noIron = normOfRow(header, {"x", "49.5", "14", "", "7", "11", "2.5", ""});
        QCOMPARE(codesOf(noIron), QStringList{QelCnv::FindingCode::NoIron});
        QVERIFY(std::isnan(noIron.sum));
    }

    // clang-format off
    // A row without a major oxide is normed with it as 0 and says which it lacked;
    // an analysed 0 is an amount.
    void missingMajors_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("message");
        const QStringList header{"SiO2 %", "Al2O3 %", "Fe2O3T %", "MgO %", "CaO %", "Na2O %", "K2O %"};
        const QStringList basalt{"49.5", "14", "12", "7", "11", "2.5", "0.6"};
        QTest::newRow("every major") << header << basalt << QString();
        QTest::newRow("K2O analysed 0") << header << (QStringList(basalt.mid(0, 6)) << "0") << QString();
        QTest::newRow("no K2O column") << header.mid(0, 6) << basalt.mid(0, 6)
                                       << "The analysis gives no K2O: the norm counts it as 0.";
        QTest::newRow("Na2O and K2O cells empty")
            << header << (QStringList(basalt.mid(0, 5)) << "" << "")
            << "The analysis gives no Na2O, K2O: the norm counts them as 0.";
        QTest::newRow("only SiO2 and iron") << QStringList{"SiO2 %", "FeOT %"} << QStringList{"45", "20"}
                                            << "The analysis gives no Al2O3, MgO, CaO, Na2O, K2O: the norm "
                                               "counts them as 0.";
    }
    // clang-format on
    void missingMajors()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, row);
        QFETCH(QString, message);
        const NormResult norm = normOfRow(header, row, "0.8");
        QVERIFY2(norm.normed, qPrintable(codesOf(norm).join(',')));
        QCOMPARE(codesOf(norm), message.isEmpty() ? QStringList() : QStringList{QelCnv::FindingCode::NormMissingOxide});
        if (!message.isEmpty()) {
            QCOMPARE(norm.findings.first().severity, QelCnv::Finding::Severity::Warning);
            QCOMPARE(norm.findings.first().message, message);
        }
    }

    void columns()
    {
        const QStringList names = QelCnv::normColumnNames();
        QCOMPARE(names.size(), QelCnv::NormMineralCount + QelCnv::NormEndMemberCount + 2);
        QCOMPARE(names.first(), QStringLiteral("Q norm"));
        QCOMPARE(names[QelCnv::NormMineralCount - 1], QStringLiteral("Cs norm"));
        QCOMPARE(names.mid(QelCnv::NormMineralCount),
                 (QStringList{"Di Mg norm", "Di Fe norm", "Hy Mg norm", "Hy Fe norm", "Ol Mg norm", "Ol Fe norm",
                              "Sum norm", "DI norm"}));
        QCOMPARE(QelCnv::normMineralName(NormMineral::Cs), QStringLiteral("calcium orthosilicate"));
    }
};

QTEST_GUILESS_MAIN(NormTest)
#include "tst_norm.moc"
