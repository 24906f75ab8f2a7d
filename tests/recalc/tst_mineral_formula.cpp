// Mineral formulae from oxide analyses: cations per formula unit on oxygens or
// cations, Droop's ferric iron, the groups' end members and the findings.
//
// Sources of the expected values:
// - Olivine on 4 oxygens: R. April, GEOL 201 course notes "Formulation",
//   Colgate University (classes.colgate.edu/rapril/geol201/summaries/formulation.html,
//   also on geoclassroom.com/mineralogy/xlformula.shtml): SiO2 34.96, FeO 36.77,
//   MnO 0.52, MgO 27.04 wt % give Si 0.989, Fe 0.870, Mn 0.012, Mg 1.140 (printed).
// - Phlogopite on 11 oxygens: Northern Arizona University Electron Microprobe
//   Laboratory, "Microprobe Analysis of Minerals", 6.2.4.1 "Phlogopite Mica"
//   (www4.nau.edu/microanalysis/Microprobe/AnalData-Mica.html): a phlogopite of the
//   Hickey Formation, central Arizona, SiO2 37.7, TiO2 2.26, Al2O3 14.45, Cr2O3 0.60,
//   FeO 10.1, MnO 0.08, MgO 20.4, BaO 0.50, Na2O 0.71, K2O 9.16 wt % (CaO n.d.; its
//   F 3.02 is left out of the oxygens there as here), 2.5083 oxygens, factor 4.3854,
//   printed Si 2.752, Ti 0.124, Al 1.243, Cr 0.035, Fe 0.617, Mn 0.005, Mg 2.220,
//   Ba 0.014, Na 0.100, K 0.853. Printed to 3 decimals: reproduced within half a unit
//   of the last place (the page's molecular weights differ from the 2021 ones by
//   less than 1e-4 relative, a few 1e-5 apfu here); largest difference 0.0005 (Fe).
// - Garnet on 12 oxygens: Ludwig-Maximilians-Universitaet Muenchen, GeoWiki page
//   "Berechnung von Mineralformeln" (geowiki.geo.lmu.de/wiki/Berechnung_von_Mineralformeln):
//   SiO2 36.3, Al2O3 22.03, FeO 29.7, MnO 1.25, MgO 2.13, CaO 8.54 wt % give Si 2.908, Al 2.080,
//   Fe 1.990, Mn 0.085, Mg 0.254, Ca 0.733. Largest difference 0.0005 (Si 2.9085), within half
//   the last place and the weights' effect.
// - Garnet with Fe2O3 analysed, 12 oxygens: M. Okrusch and S. Matthes, "Mineralogie. Eine
//   Einfuehrung in die spezielle Mineralogie, Petrologie und Lagerstaettenkunde", 9th ed.,
//   Springer Spektrum 2014 (doi:10.1007/978-3-642-34660-6): SiO2 37.1, Al2O3 20.3, Fe2O3 0.5,
//   FeO 33, MnO 5.45, MgO 2.28, CaO 0.99 wt % give Si 3.022, Al 1.949, Fe3+ 0.031, Fe2+ 2.248,
//   Mn 0.376, Mg 0.277, Ca 0.087; largest difference 0.0006 (Ca 0.0864), within 1e-3.
//   Both garnets as transcribed, with their sources, in the tests of the R package hularr
//   (github.com/abuseki/hularr, tests/testthat/test-minRecalc.R).
// - Garnet (24 oxygens), pyroxene (6), feldspar (8), spinel (4) and the ferric
//   garnet of Droop's test: analyses made from ideal formulae (the end members
//   of Deer, Howie and Zussman, "An Introduction to the Rock-Forming Minerals")
//   with the IUPAC 2021 standard atomic weights written out below, so the
//   expected cations per formula unit are the formula's own coefficients
//   (independent arithmetic, not the engine's).
// - Droop (1987), Mineralogical Magazine 51, 431-435: F = 2X(1 - T/S); magnetite,
//   which it names among the minerals the equation suits, is Fe2+ Fe3+2 O4.
#include <QelCnv/FindingCodes.h>
#include <QelCnv/MineralFormula.h>

#include <QtTest>

#include <cmath>
#include <map>

using QelCnv::FerricRule;
using QelCnv::MineralFormula;
using QelCnv::MineralFormulaRow;
using QelCnv::MineralGroup;
using QelCnv::MineralSettings;
using QelCnv::RockAnalysis;
using QelCnv::RockLayout;

namespace {

using Atoms = std::map<QString, double>; // cation (Fe2+, Fe3+ apart) -> atoms per formula unit

// IUPAC 2021 standard atomic weights (abridged where an interval is given).
double atomicWeight(const QString &symbol)
{
    static const std::map<QString, double> weights{
        {"O", 15.999},  {"Si", 28.085},      {"Al", 26.9815384}, {"Fe", 55.845}, {"Mg", 24.305}, {"Mn", 54.938043},
        {"Ca", 40.078}, {"Na", 22.98976928}, {"K", 39.0983},     {"Ti", 47.867}, {"Cr", 51.9961}};
    return weights.at(symbol);
}

struct Oxide {
    const char *name;
    const char *cation; // Fe2+ and Fe3+ by name
    double cations;
    double oxygens;
};

const Oxide kOxides[] = {{"SiO2", "Si", 1, 2},    {"TiO2", "Ti", 1, 2},  {"Al2O3", "Al", 2, 3}, {"Cr2O3", "Cr", 2, 3},
                         {"Fe2O3", "Fe3+", 2, 3}, {"FeO", "Fe2+", 1, 1}, {"MnO", "Mn", 1, 1},   {"MgO", "Mg", 1, 1},
                         {"CaO", "Ca", 1, 1},     {"Na2O", "Na", 2, 1},  {"K2O", "K", 2, 1}};

double oxideMass(const Oxide &oxide)
{
    const QString element = QString::fromLatin1(oxide.cation).left(2); // "Fe" of "Fe2+"
    return oxide.cations * atomicWeight(element) + oxide.oxygens * atomicWeight("O");
}

// The wt % of a formula's oxides, by name ("FeO", "Fe2O3").
std::map<QString, double> percentOf(const Atoms &atoms)
{
    std::map<QString, double> grams;
    double total = 0;
    for (const Oxide &oxide : kOxides) {
        const auto found = atoms.find(QLatin1String(oxide.cation));
        if (found == atoms.end())
            continue;
        grams[QLatin1String(oxide.name)] = found->second / oxide.cations * oxideMass(oxide);
        total += grams[QLatin1String(oxide.name)];
    }
    for (auto &[name, value] : grams)
        value *= 100 / total;
    return grams;
}

// An analysis in the columns of `header` ("SiO2 %", ...), NaN where the map has none.
MineralFormulaRow formulaOf(const QStringList &header, const std::map<QString, double> &percent,
                            const MineralSettings &settings)
{
    const RockLayout layout = RockLayout::read(header);
    std::vector<double> amounts;
    for (const QelCnv::RockConstituent &c : layout.constituents) {
        const auto found = percent.find(c.header.section(QLatin1Char(' '), 0, 0));
        amounts.push_back(found == percent.end() ? QelCnv::NoValue : found->second);
    }
    return MineralFormula(layout, settings).formula(RockAnalysis::ofPercent(amounts));
}

MineralSettings groupSettings(const QString &group, FerricRule ferric = FerricRule::None)
{
    MineralSettings settings = MineralSettings::ofGroup(*MineralGroup::named(group));
    settings.ferric = ferric;
    settings.weights = QStringLiteral("2021");
    return settings;
}

double apfu(const QStringList &header, const MineralFormulaRow &row, const QString &cation)
{
    const MineralFormula formula(RockLayout::read(header), MineralSettings{4, 0, FerricRule::None, {}, "2021"});
    const qsizetype at = formula.cationNames().indexOf(cation);
    return at < 0 ? 0 : row.apfu[size_t(at)];
}

QStringList codesOf(const MineralFormulaRow &row)
{
    QStringList codes;
    for (const QelCnv::Finding &finding : row.findings)
        codes.append(finding.code);
    return codes;
}

const QStringList kHeader{"SiO2 %", "TiO2 %", "Al2O3 %", "Cr2O3 %", "FeO %", "Fe2O3 %",
                          "MnO %",  "MgO %",  "CaO %",   "Na2O %",  "K2O %"};
const QStringList kTotalIronHeader{"SiO2 %", "TiO2 %", "Al2O3 %", "Cr2O3 %", "FeOT %",
                                   "MnO %",  "MgO %",  "CaO %",   "Na2O %",  "K2O %"};

// The analysis of a formula with all its iron as FeOT.
std::map<QString, double> asTotalIron(std::map<QString, double> percent, double feO)
{
    percent.erase("FeO");
    percent.erase("Fe2O3");
    percent["FeOT"] = feO;
    return percent;
}

} // namespace

class MineralFormulaTest : public QObject {
    Q_OBJECT

private slots:
    void olivineOnFourOxygens()
    {
        const QStringList header{"SiO2", "FeO", "MnO", "MgO"};
        const MineralFormulaRow row = formulaOf(
            header, {{"SiO2", 34.96}, {"FeO", 36.77}, {"MnO", 0.52}, {"MgO", 27.04}}, groupSettings("olivine"));
        QVERIFY(row.computed);
        const std::map<QString, double> printed{{"Si", 0.989}, {"Fe2+", 0.870}, {"Mn", 0.012}, {"Mg", 1.140}};
        for (const auto &[cation, value] : printed)
            QVERIFY2(std::abs(apfu(header, row, cation) - value) <= 1e-3, qPrintable(cation));
        QCOMPARE(apfu(header, row, "Fe3+"), 0.0);
        QVERIFY(std::abs(row.total - 99.29) < 1e-9);
        QVERIFY(std::abs(row.cationSum - 3.011) < 1e-3);
        QVERIFY(std::abs(row.departure - (row.cationSum - 3)) < 1e-12);
        // Fo = Mg/(Mg+Fe2+).
        QVERIFY(std::abs(row.endMembers[0] - 100 * 1.1401 / (1.1401 + 0.8698)) < 0.02);
        QVERIFY(std::abs(row.endMembers[0] + row.endMembers[1] - 100) < 1e-9);
        QVERIFY(row.findings.isEmpty());
    }

    // Worked examples as printed (see the sources above), each on its own basis.
    void printedExamples_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<double>>("percent");
        QTest::addColumn<double>("oxygens");
        QTest::addColumn<Atoms>("printed");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("phlogopite, 11 O (NAU microprobe laboratory)")
            << QStringList{"SiO2", "TiO2", "Al2O3", "Cr2O3", "FeO", "MnO", "MgO", "BaO", "Na2O", "K2O"}
            << QList<double>{37.7, 2.26, 14.45, 0.60, 10.1, 0.08, 20.4, 0.50, 0.71, 9.16} << 11.0
            << Atoms{{"Si", 2.752}, {"Ti", 0.124}, {"Al", 1.243}, {"Cr", 0.035}, {"Fe2+", 0.617},
                     {"Mn", 0.005}, {"Mg", 2.220}, {"Ba", 0.014}, {"Na", 0.100}, {"K", 0.853}}
            << 0.0005 + 5e-5; // half the last printed place, and the page's molecular weights
        QTest::newRow("garnet, 12 O (LMU GeoWiki)")
            << QStringList{"SiO2", "Al2O3", "FeO", "MnO", "MgO", "CaO"}
            << QList<double>{36.3, 22.03, 29.7, 1.25, 2.13, 8.54} << 12.0
            << Atoms{{"Si", 2.908}, {"Al", 2.080}, {"Fe2+", 1.990}, {"Mn", 0.085}, {"Mg", 0.254}, {"Ca", 0.733}}
            << 0.0005 + 5e-5;
        QTest::newRow("garnet with Fe2O3, 12 O (Okrusch and Matthes)")
            << QStringList{"SiO2", "Al2O3", "Fe2O3", "FeO", "MnO", "MgO", "CaO"}
            << QList<double>{37.1, 20.3, 0.5, 33, 5.45, 2.28, 0.99} << 12.0
            << Atoms{{"Si", 3.022}, {"Al", 1.949}, {"Fe3+", 0.031}, {"Fe2+", 2.248},
                     {"Mn", 0.376}, {"Mg", 0.277}, {"Ca", 0.087}}
            << 1e-3; // Ca 0.0864 against 0.087: more than half the last place
    }
    void printedExamples()
    {
        QFETCH(QStringList, header);
        QFETCH(QList<double>, percent);
        QFETCH(double, oxygens);
        QFETCH(Atoms, printed);
        QFETCH(double, tolerance);
        const RockLayout layout = RockLayout::read(header);
        const MineralFormula formula(layout, MineralSettings{oxygens, 0, FerricRule::None, {}, "2021"});
        const MineralFormulaRow row = formula.formula(RockAnalysis::ofPercent({percent.begin(), percent.end()}));
        QVERIFY(row.computed);
        const bool ferric = printed.count("Fe3+") > 0; // Fe2O3 analysed; else its Fe3+ column holds 0
        QCOMPARE(formula.cationNames().size(), qsizetype(printed.size()) + (ferric ? 0 : 1));
        for (const auto &[cation, value] : printed) {
            const double ours = apfu(header, row, cation);
            QVERIFY2(std::abs(ours - value) <= tolerance,
                     qPrintable(QStringLiteral("%1: %2, printed %3").arg(cation).arg(ours).arg(value)));
        }
        if (!ferric)
            QCOMPARE(apfu(header, row, "Fe3+"), 0.0);
    }

    // Ideal formulae, as analyses: every group's basis gives the coefficients back.
    void idealFormulae_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Atoms>("atoms");
        QTest::addColumn<QList<double>>("endMembers");
        QTest::newRow("garnet Alm70 Prp20 Sps5 Grs5, 24 O")
            << "garnet" << Atoms{{"Fe2+", 4.2}, {"Mg", 1.2}, {"Mn", 0.3}, {"Ca", 0.3}, {"Al", 4}, {"Si", 6}}
            << QList<double>{70, 20, 5, 5};
        QTest::newRow("augite Wo45 En40 Fs15, 6 O")
            << "pyroxene" << Atoms{{"Ca", 0.9}, {"Mg", 0.8}, {"Fe2+", 0.3}, {"Si", 2}} << QList<double>{45, 40, 15};
        QTest::newRow("labradorite An60 Ab38 Or2, 8 O")
            << "feldspar" << Atoms{{"Ca", 0.6}, {"Na", 0.38}, {"K", 0.02}, {"Al", 1.6}, {"Si", 2.4}}
            << QList<double>{60, 38, 2};
        QTest::newRow("chromian spinel, 4 O")
            << "spinel" << Atoms{{"Mg", 0.7}, {"Fe2+", 0.3}, {"Al", 1.2}, {"Cr", 0.7}, {"Fe3+", 0.1}}
            << QList<double>{60, 35, 5};
        QTest::newRow("forsterite Fo90, 4 O")
            << "olivine" << Atoms{{"Mg", 1.8}, {"Fe2+", 0.2}, {"Si", 1}} << QList<double>{90, 10};
    }
    void idealFormulae()
    {
        QFETCH(QString, group);
        QFETCH(Atoms, atoms);
        QFETCH(QList<double>, endMembers);
        const MineralFormulaRow row = formulaOf(kHeader, percentOf(atoms), groupSettings(group));
        QVERIFY(row.computed);
        double sum = 0;
        for (const auto &[cation, value] : atoms) {
            QVERIFY2(std::abs(apfu(kHeader, row, cation) - value) < 1e-6, qPrintable(cation));
            sum += value;
        }
        QVERIFY(std::abs(row.cationSum - sum) < 1e-6);
        QVERIFY(std::abs(row.departure) < 1e-6);
        QVERIFY(std::abs(row.total - 100) < 1e-9);
        for (qsizetype m = 0; m < endMembers.size(); ++m)
            QVERIFY2(std::abs(row.endMembers[size_t(m)] - endMembers[m]) < 1e-4, qPrintable(QString::number(m)));
        QVERIFY(row.findings.isEmpty());
    }

    // Droop on the iron as FeOT: Fe3+ found again, 0 for a garnet without it.
    void droop_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Atoms>("atoms");
        QTest::newRow("ferric-free garnet")
            << "garnet" << Atoms{{"Fe2+", 4.2}, {"Mg", 1.2}, {"Mn", 0.3}, {"Ca", 0.3}, {"Al", 4}, {"Si", 6}};
        QTest::newRow("andradite-bearing garnet")
            << "garnet" << Atoms{{"Ca", 3}, {"Fe2+", 3}, {"Al", 2.8}, {"Fe3+", 1.2}, {"Si", 6}};
        QTest::newRow("magnetite-bearing spinel")
            << "spinel" << Atoms{{"Mg", 0.5}, {"Fe2+", 0.5}, {"Al", 1}, {"Cr", 0.6}, {"Fe3+", 0.4}};
        QTest::newRow("magnetite Fe3O4") << "spinel" << Atoms{{"Fe2+", 1}, {"Fe3+", 2}};
        QTest::newRow("aegirine-augite") << "pyroxene" << Atoms{{"Na", 0.2},   {"Ca", 0.8},   {"Mg", 0.6},
                                                                {"Fe2+", 0.2}, {"Fe3+", 0.2}, {"Si", 2}};
    }
    void droop()
    {
        QFETCH(QString, group);
        QFETCH(Atoms, atoms);
        const std::map<QString, double> percent = percentOf(atoms);
        // All the iron as FeO, iron conserved.
        const double ferric = atoms.count("Fe3+") ? atoms.at("Fe3+") : 0;
        const double feO = percent.at("FeO") * (atoms.at("Fe2+") + ferric) / atoms.at("Fe2+");
        const MineralFormulaRow row =
            formulaOf(kTotalIronHeader, asTotalIron(percent, feO), groupSettings(group, FerricRule::Droop));
        QVERIFY(row.computed);
        QVERIFY(std::abs(row.droop - ferric) < 1e-6);
        QVERIFY(std::abs(apfu(kTotalIronHeader, row, "Fe3+") - ferric) < 1e-6);
        QVERIFY(std::abs(apfu(kTotalIronHeader, row, "Fe2+") - atoms.at("Fe2+")) < 1e-6);
        QVERIFY(std::abs(row.departure) < 1e-6);
        // The split written back: FeO and Fe2O3 as the formula's own analysis.
        QVERIFY(std::abs(row.feO - percent.at("FeO")) < 1e-5);
        QVERIFY(std::abs(row.fe2O3 - (ferric > 0 ? percent.at("Fe2O3") : 0)) < 1e-5);
        QVERIFY2(row.findings.isEmpty(), qPrintable(codesOf(row).join(",")));
    }

    // Droop clipped: a cation deficit gives no Fe3+, a cation excess at most all the iron.
    void droopClipped_data()
    {
        QTest::addColumn<double>("silica");
        QTest::addColumn<QString>("ferric");
        // Olivine (Mg,Fe)2SiO4 with more SiO2 or less: the cations on 4 O fall below 3 or rise above it.
        QTest::newRow("silica excess: negative, taken as 0") << 45.0 << "none";
        QTest::newRow("silica short: some Fe3+") << 38.5 << "some";
        QTest::newRow("silica far short: all the iron") << 25.0 << "all";
    }
    void droopClipped()
    {
        QFETCH(double, silica);
        QFETCH(QString, ferric);
        const QStringList header{"SiO2 %", "FeOT %", "MgO %"};
        const MineralFormulaRow row = formulaOf(header, {{"SiO2", silica}, {"FeOT", 10}, {"MgO", 48}},
                                                groupSettings("olivine", FerricRule::Droop));
        QVERIFY(row.computed);
        const double fe3 = apfu(header, row, "Fe3+");
        const double iron = fe3 + apfu(header, row, "Fe2+");
        QCOMPARE(codesOf(row).contains(QelCnv::FindingCode::FerricClipped), ferric != QLatin1String("some"));
        if (ferric == QLatin1String("none")) {
            QVERIFY(row.droop < 0);
            QCOMPARE(fe3, 0.0);
        } else if (ferric == QLatin1String("all")) {
            QVERIFY(row.droop > iron);
            QVERIFY(std::abs(fe3 - iron) < 1e-12);
        } else {
            QVERIFY(fe3 > 0 && fe3 < iron);
            QVERIFY(std::abs(fe3 - row.droop) < 1e-12);
            QVERIFY(std::abs(row.cationSum - 3) < 1e-9);
        }
        // Clipped or not, the formula holds 4 oxygens.
        const double oxygens =
            2 * apfu(header, row, "Si") + apfu(header, row, "Mg") + apfu(header, row, "Fe2+") + 1.5 * fe3;
        QVERIFY(std::abs(oxygens - 4) < 1e-9);
    }

    // FeO and Fe2O3 as analysed without Droop; the cation basis.
    void basis()
    {
        const Atoms atoms{{"Ca", 3}, {"Fe2+", 3}, {"Al", 2.8}, {"Fe3+", 1.2}, {"Si", 6}};
        const std::map<QString, double> percent = percentOf(atoms);
        const MineralFormulaRow asAnalysed = formulaOf(kHeader, percent, groupSettings("garnet"));
        QVERIFY(std::abs(apfu(kHeader, asAnalysed, "Fe3+") - 1.2) < 1e-6);
        QVERIFY(std::isnan(asAnalysed.droop));
        MineralSettings onCations{0, 16, FerricRule::None, {}, "2021"};
        const MineralFormulaRow cations = formulaOf(kHeader, percent, onCations);
        QVERIFY(std::abs(apfu(kHeader, cations, "Si") - 6) < 1e-6);
        QVERIFY(std::abs(cations.cationSum - 16) < 1e-12);
        QVERIFY(std::isnan(cations.departure));
    }

    // The cation sum is reported beyond 2 % of the ideal: olivine with Mg/Si moles a, 4(a+1)/(a+2) cations.
    void cationSum_data()
    {
        QTest::addColumn<double>("cations");
        QTest::addColumn<bool>("reported");
        QTest::newRow("3.059") << 3.059 << false;
        QTest::newRow("3.061") << 3.061 << true;
        QTest::newRow("2.941") << 2.941 << false;
        QTest::newRow("2.939") << 2.939 << true;
    }
    void cationSum()
    {
        QFETCH(double, cations);
        QFETCH(bool, reported);
        const double a = (2 * cations - 4) / (4 - cations); // Mg per Si
        const double mgO = atomicWeight("Mg") + atomicWeight("O");
        const double siO2 = atomicWeight("Si") + 2 * atomicWeight("O");
        const QStringList header{"SiO2 %", "MgO %"};
        const MineralFormulaRow row = formulaOf(header, {{"SiO2", siO2}, {"MgO", a * mgO}}, groupSettings("olivine"));
        QVERIFY(std::abs(row.cationSum - cations) < 1e-6);
        QCOMPARE(codesOf(row).contains(QelCnv::FindingCode::CationSum), reported);
        QVERIFY(row.computed);
    }

    void findings()
    {
        const QStringList header{"SiO2 %", "FeO %", "MgO %", "LOI"};
        // No oxide above 0.
        const MineralFormulaRow empty = formulaOf(header, {{"LOI", 1}}, groupSettings("olivine"));
        QVERIFY(!empty.computed);
        QCOMPARE(codesOf(empty), QStringList{QelCnv::FindingCode::NoOxygen});
        QVERIFY(std::isnan(empty.cationSum));
        // Feldspar without Ca, Na, K: end members left empty.
        const MineralFormulaRow quartz = formulaOf(header, {{"SiO2", 100}}, groupSettings("feldspar"));
        QVERIFY(quartz.computed);
        QVERIFY(std::isnan(quartz.endMembers[0]));
        QVERIFY(codesOf(quartz).contains(QelCnv::FindingCode::NoEndMembers));
        // The volatiles count in the total, not in the formula.
        const MineralFormulaRow wet =
            formulaOf(header, {{"SiO2", 40}, {"MgO", 50}, {"FeO", 9}, {"LOI", 1}}, groupSettings("olivine"));
        QVERIFY(std::abs(wet.total - 100) < 1e-9);
    }

    void unusableCell()
    {
        const RockLayout layout = RockLayout::read({"SiO2 %", "MgO %", "FeO %"});
        const MineralFormula formula(layout, groupSettings("olivine"));
        const std::string texts[] = {"40", "<0.1", "9"};
        std::vector<QelCnv::TableCell> cells;
        for (const std::string &text : texts)
            cells.push_back(QelCnv::TableCell::ofText(text));
        RockAnalysis scratch;
        std::vector<double> values;
        const MineralFormulaRow row = mineralFormulaRow(formula, cells.data(), QelCnv::AmountReader(), scratch, values);
        QVERIFY(!row.computed);
        QCOMPARE(codesOf(row), QStringList{QelCnv::FindingCode::NeedsAmount});
        QCOMPARE(values.size(), size_t(mineralColumnNames(formula).size()));
        for (const double value : values)
            QVERIFY(std::isnan(value));
    }

    void columns()
    {
        const RockLayout layout = RockLayout::read({"Sample", "SIO2", "AL2O3", "FEOT", "MGO", "CAO", "H2O"});
        const MineralFormula formula(layout, groupSettings("pyroxene"));
        QCOMPARE(mineralColumnNames(formula),
                 QStringList({"Si apfu", "Al apfu", "Fe2+ apfu", "Fe3+ apfu", "Mg apfu", "Ca apfu", "FeO % split",
                              "Fe2O3 % split", "cations", "total %", "Wo %", "En %", "Fs %"}));
        const MineralFormula feldspar(RockLayout::read({"SiO2", "Al2O3", "CaO", "Na2O"}), groupSettings("feldspar"));
        QCOMPARE(
            mineralColumnNames(feldspar),
            QStringList({"Si apfu", "Al apfu", "Ca apfu", "Na apfu", "cations", "total %", "An %", "Ab %", "Or %"}));
        QVERIFY(!MineralFormula::failure(RockLayout::read({"SiO2", "CaO"})));
        QVERIFY(MineralFormula::failure(RockLayout::read({"Sample", "LOI"})));
    }

    void settings_data()
    {
        QTest::addColumn<double>("oxygens");
        QTest::addColumn<double>("cations");
        QTest::addColumn<bool>("droop");
        QTest::addColumn<bool>("refused");
        QTest::newRow("oxygens") << 4.0 << 0.0 << false << false;
        QTest::newRow("cations") << 0.0 << 3.0 << false << false;
        QTest::newRow("neither") << 0.0 << 0.0 << false << true;
        QTest::newRow("negative") << -4.0 << 3.0 << false << true;
        QTest::newRow("droop with both") << 4.0 << 3.0 << true << false;
        QTest::newRow("droop without cations") << 4.0 << 0.0 << true << true;
    }
    void settings()
    {
        QFETCH(double, oxygens);
        QFETCH(double, cations);
        QFETCH(bool, droop);
        QFETCH(bool, refused);
        const MineralSettings settings{oxygens, cations, droop ? FerricRule::Droop : FerricRule::None, {}, "2021"};
        QCOMPARE(settings.refusal().has_value(), refused);
    }

    void groupsAndRules()
    {
        QStringList names;
        for (const MineralGroup &group : MineralGroup::all())
            names.append(group.name);
        QCOMPARE(names, QStringList({"olivine", "pyroxene", "feldspar", "garnet", "spinel"}));
        QCOMPARE(MineralGroup::named(" Garnet")->oxygens, 24.0);
        QVERIFY(!MineralGroup::named("mica"));
        QCOMPARE(QelCnv::ferricRuleNamed("Droop"), std::optional(FerricRule::Droop));
        QCOMPARE(QelCnv::ferricRuleNamed("none"), std::optional(FerricRule::None));
        QVERIFY(!QelCnv::ferricRuleNamed("droop1987"));
    }
};

QTEST_GUILESS_MAIN(MineralFormulaTest)
#include "tst_mineral_formula.moc"
