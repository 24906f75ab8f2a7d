// qelcnv-cli run as a program: converted cells against the engine's Convert2,
// the JSON lines read back, identical results whatever the number of jobs, and
// the choice of atomic weights and oxides.
#include <QelCnv/Engine.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

struct Run {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

Run runTool(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(QELCNV_CLI_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

QList<QByteArray> cellsOf(const QByteArray &line, char delimiter) { return line.split(delimiter); }

// A table of `rows` rows with quoted notes, line breaks inside quotes and a bad cell now and then.
QByteArray generatedTable(int rows)
{
    QByteArray table("Sample,Note,SiO2 %,Fe2O3 %,Ba ppm\n");
    for (int i = 0; i < rows; ++i) {
        const QByteArray note = i % 7 == 0 ? "\"two\nlines, quoted\"" : "plain";
        const QByteArray iron = i % 101 == 0 ? "n.d." : QByteArray::number(1 + (i % 1000) / 37.0, 'f', 3);
        table += "S" + QByteArray::number(i) + "," + note + "," + QByteArray::number(40 + (i % 350) / 10.0, 'f', 2)
            + "," + iron + "," + QByteArray::number(i % 900) + "\n";
    }
    return table;
}

// The engine's message when `choose` is refused; empty when it is taken.
QString refusal(const std::function<void(QelCnv::Engine &)> &choose)
{
    QelCnv::Engine engine;
    try {
        choose(engine);
    } catch (const QelCnv::Error &error) {
        return error.message();
    }
    return {};
}

QJsonObject jsonObject(const QByteArray &line) { return QJsonDocument::fromJson(line).object(); }

} // namespace

class ToolTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void digitsAsConvert2_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("decimalComma");
        QTest::newRow("two digits") << "2" << false;
        QTest::newRow("automatic digits") << "-999" << false;
        QTest::newRow("no decimals") << "0" << false;
        QTest::newRow("automatic digits, decimal comma") << "-999" << true;
        QTest::newRow("three digits, decimal comma") << "3" << true;
    }

    // With --digits each cell is exactly Convert2's answer for the cell text.
    void digitsAsConvert2()
    {
        QFETCH(QString, digits);
        QFETCH(bool, decimalComma);
        const QStringList amounts = decimalComma ? QStringList{"12,345", "0,0012", "7", "1,5E-3", "49,20"}
                                                 : QStringList{"12.345", "0.0012", "7", "1.5E-3", "49.20"};
        QByteArray table("Sample;Fe2O3 %\n");
        for (const QString &amount : amounts)
            table += "S;" + amount.toUtf8() + "\n";
        QStringList arguments{"convert", "--quiet", "--digits", digits, "--to", "Fe ppm", "--to", "FeOT %"};
        if (decimalComma)
            arguments << "--decimal-comma";
        const Run run = runTool(arguments, table);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());

        QLocale::setDefault(decimalComma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        QelCnv::Engine engine;
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), amounts.size() + 2);
        for (qsizetype i = 0; i < amounts.size(); ++i) {
            const QList<QByteArray> cells = cellsOf(lines[i + 1], ';');
            const QStringList targets{"Fe/ppm", "FeO/%"};
            for (qsizetype t = 0; t < targets.size(); ++t) {
                QString expected;
                qint16 n = qint16(digits.toShort());
                engine.Convert2("Fe2O3/%", amounts[i], targets[t], expected, n);
                QCOMPARE(QString::fromUtf8(cells[2 + t]), expected);
            }
        }
    }

    // Without --digits a cell is the amount times the engine's factor, in single precision.
    void factorInSinglePrecision()
    {
        const Run run = runTool({"convert", "--quiet", "--to", "Fe ppm"}, "Fe2O3 %\n12.345\n");
        QelCnv::Engine engine;
        const float factor = engine.ConversionFactor("Fe2O3/%", "Fe/ppm");
        const float expected = float(12.345 * double(factor));
        QCOMPARE(run.out.split('\n')[1].split(',')[1].toFloat(), expected);
    }

    // A named locale gives its own decimal mark; a name Qt does not know is refused.
    void localeNamesTheMark()
    {
        const QByteArray table("Probe;Fe2O3 %\nP1;12,5\nP2;0,25\n");
        const Run comma = runTool({"convert", "--quiet", "--decimal-comma", "--to", "Fe %"}, table);
        const Run german = runTool({"convert", "--quiet", "--locale", "de_AT", "--to", "Fe %"}, table);
        QCOMPARE(german.status, 0);
        QCOMPARE(german.out, comma.out);
        QVERIFY(german.out.contains("P1;12,5;8,742819\n"));
        const Run unknown = runTool({"convert", "--locale", "xx_bogus", "--to", "Fe %"}, table);
        QCOMPARE(unknown.status, 2);
        QCOMPARE(unknown.out, QByteArray());
    }

    // Each JSON line reads back as the engine's composition, the oxide basis included.
    void jsonLinesReadBack()
    {
        const QStringList formulas{"CaCO3", "CuSO4*5H2O", "Xx2O", "Na+"};
        const Run run = runTool({"analyse", "--format", "jsonl", "--oxides"}, formulas.join('\n').toUtf8() + "\n");
        QCOMPARE(run.status, 1);
        QelCnv::Engine engine;
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), formulas.size());
        for (qsizetype i = 0; i < formulas.size(); ++i) {
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(lines[i], &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(object.keys(), (QStringList{"elements", "findings", "formula", "molar_mass"}));
            const QelCnv::Composition composition = engine.Analyse(formulas[i], QelCnv::Basis::Oxide);
            QCOMPARE(object["formula"].toString(), composition.formula);
            QCOMPARE(float(object["molar_mass"].toDouble()), composition.molarMass);
            const QJsonArray elements = object["elements"].toArray();
            QCOMPARE(elements.size(), composition.elements.size());
            for (qsizetype e = 0; e < elements.size(); ++e) {
                const QJsonObject element = elements[e].toObject();
                const QelCnv::Composition::Element &expected = composition.elements[e];
                QCOMPARE(element["symbol"].toString(), expected.symbol);
                QCOMPARE(float(element["atoms"].toDouble()), expected.atoms);
                QCOMPARE(float(element["atomic_percent"].toDouble()), expected.atomicPercent);
                QCOMPARE(float(element["weight_percent"].toDouble()), expected.weightPercent);
                QCOMPARE(element["oxide"].toString(), expected.oxide);
                QCOMPARE(float(element["oxide_weight_percent"].toDouble()), expected.oxideWeightPercent);
            }
            const QJsonArray findings = object["findings"].toArray();
            QCOMPARE(findings.size(), composition.findings.size());
            for (qsizetype f = 0; f < findings.size(); ++f) {
                const QJsonObject finding = findings[f].toObject();
                const QelCnv::Finding &expected = composition.findings[f];
                QCOMPARE(finding["severity"].toString(), expected.isError() ? "error" : "warning");
                QCOMPARE(finding["code"].toString(), expected.code);
                QCOMPARE(finding["position"].toInteger(), expected.position);
                QCOMPARE(finding["length"].toInteger(), expected.length);
                QCOMPARE(finding["message"].toString(), expected.message);
            }
        }
    }

    // Blocks converted in parallel come out in input order: the same bytes on both streams.
    void jobsGiveTheSameOutput()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("table.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray table = generatedTable(40000);
        file.write(table);
        file.close();
        const QStringList arguments{"convert", "--to", "Si ppm", "--to", "Fe %", "--to", "BaO ppm", path};
        const Run one = runTool(arguments + QStringList{"--jobs", "1"});
        const Run four = runTool(arguments + QStringList{"--jobs", "4"});
        QCOMPARE(one.status, 1);
        QCOMPARE(four.status, one.status);
        QVERIFY(one.out == four.out);
        QVERIFY(one.err == four.err);
        QCOMPARE(one.out.count('\n'), table.count('\n'));
        // The source lines, a line per record across lines, the summary lines; "n.d." is no failure.
        QCOMPARE(one.err.count('\n'), 3 + (40000 + 6) / 7 + 3);
        QVERIFY(!one.err.contains('\r')); // no progress bar when standard error is no terminal
    }

    // recalc runs through the same blocks: every job count writes the same rows and messages.
    void recalcJobsGiveTheSameOutput()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("table.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray table = generatedTable(40000);
        file.write(table);
        file.close();
        const QStringList arguments{"recalc",      "--anhydrous", "--molecular", "--cations",
                                    "--mg-number", "--fe-split",  "0.8",         path};
        const Run one = runTool(arguments + QStringList{"--jobs", "1"});
        const Run four = runTool(arguments + QStringList{"--jobs", "4"});
        QCOMPARE(one.status, 1); // no MgO for Mg#, "n.d." iron
        QCOMPARE(four.status, one.status);
        QVERIFY(one.out == four.out);
        QVERIFY(one.err == four.err);
        QCOMPARE(one.out.count('\n'), table.count('\n'));
        // Every row is reported: the failed ones, and the others for their Mg# without MgO.
        QVERIFY(
            one.err.endsWith("recalc: 40000 rows, 39603 recalculated, 397 not recalculated, 40000 with findings\n"));
    }

    // norm runs through the same blocks: every job count writes the same rows and messages.
    void normJobsGiveTheSameOutput()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("table.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray table = generatedTable(40000);
        file.write(table);
        file.close();
        const QStringList arguments{"norm", "--fe-split", "0.8", path};
        const Run one = runTool(arguments + QStringList{"--jobs", "1"});
        const Run four = runTool(arguments + QStringList{"--jobs", "4"});
        QCOMPARE(four.status, one.status);
        QVERIFY(one.out == four.out);
        QVERIFY(one.err == four.err);
        QCOMPARE(one.out.count('\n'), table.count('\n'));
        QVERIFY(one.out.startsWith(table.left(table.indexOf('\n')) + ",Q norm,Or norm,"));
        QVERIFY(one.err.contains("\nnorm: 40000 rows, "));
    }

    // --strict ends a norm run before the first row that cannot be normed.
    void normStrict()
    {
        const QByteArray table = "Sample,SiO2 %,FeO %,MgO %\na,50,9,7\nb,10,9,70\nc,50,9,7\n";
        const Run run = runTool({"norm", "--strict", "--quiet", "--jobs", "1", "--fe-split", "0.8"}, table);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out.count('\n'), 2); // the header and row a
        QVERIFY(run.out.split('\n').value(1).startsWith("a,50,9,7,"));
        // A warning (row a lacks major oxides) does not end the run; row b's error does.
        QVERIFY2(run.err.startsWith("-:2: The analysis gives no Al2O3, CaO, Na2O, K2O: the norm counts them as 0.\n"
                                    "-:3: Too little SiO2 for the norm"),
                 run.err.constData());
    }

    // --below-limit gives recalc, norm and mineral an amount for "<x" cells, and says so among the rules.
    void rockCommandsBelowLimit()
    {
        const QByteArray rocks = "Sample,SiO2 %,FeO %,MgO %,MnO %\na,50,9,7,<0.2\n";
        const Run kept = runTool({"recalc", "--fe-split", "0.8", "--quiet"}, rocks);
        QCOMPARE(kept.status, 1);
        QVERIFY2(kept.err.startsWith("-:2: "), kept.err.constData());
        const Run half = runTool({"recalc", "--fe-split", "0.8", "--below-limit", "half"}, rocks);
        QCOMPARE(half.status, 0);
        QVERIFY2(half.err.contains("\nBelow limits: \"<x\" as x/2, \"n.d.\" as written\n"), half.err.constData());
        QVERIFY2(half.out.split('\n').value(1).contains(",66.1,"), half.out.constData()); // total analysed
        QCOMPARE(runTool({"norm", "--below-limit", "zero", "--quiet"}, rocks).out.count('\n'), 2);
        // A row with a cell more than the header is not recalculated and counts among the rows reported.
        const Run shifted =
            runTool({"recalc", "--fe-split", "0.8", "--below-limit", "half"}, rocks + "b,50,9,7,0.1,x\n");
        QVERIFY2(shifted.err.endsWith("recalc: 2 rows, 1 recalculated, 1 not recalculated, 1 with findings\n"),
                 shifted.err.constData());
        const QByteArray olivine = "SiO2,FeO,MnO,MgO\n34.96,36.77,<0.05,27.04\n";
        const Run mineral = runTool({"mineral", "--group", "olivine", "--below-limit", "zero", "--quiet"}, olivine);
        QVERIFY2(mineral.out.split('\n').value(1).startsWith("34.96,36.77,<0.05,27.04,0.9"), mineral.out.constData());
        const Run wrong = runTool({"mineral", "--group", "olivine", "--below-limit", "drop"}, olivine);
        QCOMPARE(wrong.status, 2);
        QVERIFY2(wrong.err.contains("--below-limit is keep, half, zero, limit or empty"), wrong.err.constData());
    }

    // norm's help lists its options, recalc's own columns not among them.
    void normHelp()
    {
        const Run help = runTool({"norm", "--help"});
        QCOMPARE(help.status, 0);
        for (const char *option :
             {"--fe-split RULE", "--volatiles LIST", "--carry LIST", "--weights built-in|2021", "--strict", "--jobs N"})
            QVERIFY2(help.out.contains(option), option);
        QVERIFY(!help.out.contains("--anhydrous") && !help.out.contains("--mg-number"));
        QCOMPARE(runTool({"norm", "--fe-split", "1.5"}).status, 2);
    }

    // Numbers with a decimal comma in a comma-delimited table are quoted, as convert quotes them.
    void recalcQuotesDecimalCommas()
    {
        const Run run = runTool({"recalc", "--decimal-comma", "--fe-split", "0.8", "--anhydrous", "--quiet"},
                                "Sample,SiO2 %,FeO %,MgO %\nx,\"49,5\",\"9,2\",\"7,3\"\n");
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QVERIFY2(lines.value(1).startsWith("x,\"49,5\",\"9,2\",\"7,3\",FeO,\"10,22"), lines.value(1).constData());
        QVERIFY(lines.value(1).contains(",\"0,8\","));
    }

    // A decimal comma where a point is read gets convert's hint, once for its column.
    void recalcHintsTheDecimalSeparator()
    {
        const Run run = runTool({"recalc", "--quiet", "--jobs", "1"},
                                "Sample,SiO2 %,FeO %,MgO %\na,\"49,5\",9,7\nb,\"50,1\",9,7\nc,50,9,7\n");
        QCOMPARE(run.status, 1);
        const QByteArray finding = "SiO2 % (column 2): \"49,5\" is not a number here: the decimal separator is \".\". "
                                   "The recalculation needs an amount here.";
        QCOMPARE(run.err,
                 "-:2: " + finding + " Use --decimal-comma to read a decimal comma.\n-:3: "
                     + QByteArray(finding).replace("49,5", "50,1") + '\n');
    }

    // --strict ends a recalc run before the first row that cannot be recalculated.
    void recalcStrict()
    {
        const QByteArray table = "Sample,SiO2 %,FeO %,MgO %\na,50,9,7\nb,50,,7\nc,50,9,7\n";
        const Run run = runTool({"recalc", "--strict", "--quiet", "--jobs", "1"}, table);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out.count('\n'), 2); // the header and row a
        QVERIFY(run.out.split('\n').value(1).startsWith("a,50,9,7,FeO,"));
        QCOMPARE(run.err,
                 QByteArray("-:3: The row gives no iron (FeO, Fe2O3, FeOT or Fe2O3T): it cannot be recalculated.\n"));
    }

    // recalc's help lists every option of its table.
    void recalcHelp()
    {
        const Run help = runTool({"recalc", "--help"});
        QCOMPARE(help.status, 0);
        for (const char *option : {"--fe-split RULE", "--anhydrous", "--volatiles LIST", "--carry LIST", "--molecular",
                                   "--cations", "--mg-number", "--weights built-in|2021", "--jobs N"})
            QVERIFY2(help.out.contains(option), option);
        const Run bad = runTool({"recalc", "--fe-split", "1.5"});
        QCOMPARE(bad.status, 2);
        QVERIFY(bad.err.startsWith("qelcnv-cli: --fe-split is"));
    }

    // mineral's help lists its options; a basis it cannot compute is refused before the table is read.
    void mineralHelpAndRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("no basis") << QStringList{"mineral"} << QByteArray("A formula needs its basis");
        QTest::newRow("unknown group") << QStringList{"mineral", "--group", "mica"}
                                       << QByteArray("The group \"mica\" is none of");
        QTest::newRow("oxygens not a number")
            << QStringList{"mineral", "--oxygens", "four"} << QByteArray("--oxygens takes a number above 0");
        QTest::newRow("droop without cations")
            << QStringList{"mineral", "--oxygens", "4", "--fe3", "droop"} << QByteArray("Droop's ferric iron needs");
        QTest::newRow("unknown ferric rule") << QStringList{"mineral", "--group", "garnet", "--fe3", "mossbauer"}
                                             << QByteArray("--fe3 is droop or none");
    }
    void mineralHelpAndRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, reason);
        const Run help = runTool({"mineral", "--help"});
        QCOMPARE(help.status, 0);
        for (const char *option : {"--group olivine|pyroxene|feldspar|garnet|spinel", "--oxygens N", "--cations M",
                                   "--fe3 droop|none", "--weights built-in|2021", "--jobs N"})
            QVERIFY2(help.out.contains(option), option);
        const Run bad = runTool(arguments, "SiO2,MgO\n40,50\n");
        QCOMPARE(bad.status, 2);
        QVERIFY2(bad.err.startsWith("qelcnv-cli: " + reason), bad.err.constData());
    }

    // --oxygens replaces a group's basis and keeps its end members; --cations alone is the basis.
    void mineralBasisOptions()
    {
        const QByteArray table = "SiO2,FeO,MgO\n40.8,9.4,49.8\n";
        const Run twelve = runTool({"mineral", "--group", "olivine", "--oxygens", "12", "--quiet"}, table);
        QCOMPARE(twelve.status, 0); // 12 oxygens, no ideal cation sum: nothing to depart from; Fo and Fa kept
        const QList<QByteArray> header = twelve.out.split('\n').value(0).split(',');
        QCOMPARE(header.mid(3),
                 QList<QByteArray>({"Si apfu", "Fe2+ apfu", "Fe3+ apfu", "Mg apfu", "FeO % split", "Fe2O3 % split",
                                    "cations", "total %", "Fo %", "Fa %"}));
        const QList<QByteArray> cells = twelve.out.split('\n').value(1).split(',');
        QVERIFY(std::abs(cells.value(9).toDouble() - 9) < 0.05);
        const Run three = runTool({"mineral", "--cations", "3", "--quiet"}, table);
        QCOMPARE(three.status, 0);
        QCOMPARE(three.out.split('\n').value(1).split(',').value(9), QByteArray("3"));
    }

    // clang-format off
    void weightsGiveMolarMasses_data()
    {
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("molarMass");
        QTest::newRow("built-in, blue vitriol") << "built-in" << "CuSO4*5H2O" << 249.6856;
        QTest::newRow("2021, water") << "2021" << "H2O" << 18.015;
        QTest::newRow("2021, calcite") << "2021" << "CaCO3" << 100.086;
        QTest::newRow("2021, blue vitriol") << "2021" << "CuSO4*5H2O" << 249.677;
    }
    // clang-format on

    // analyse --weights: the molar mass is the engine's under that table.
    void weightsGiveMolarMasses()
    {
        QFETCH(QString, weights);
        QFETCH(QString, formula);
        QFETCH(double, molarMass);
        const Run run = runTool({"analyse", "--format", "jsonl", "--weights", weights}, formula.toUtf8() + "\n");
        QCOMPARE(run.status, 0);
        const double written = jsonObject(run.out)["molar_mass"].toDouble();
        QVERIFY2(qAbs(written - molarMass) < 0.001, QByteArray::number(written, 'g', 9));
        QelCnv::Engine engine;
        engine.setAtomicWeightTable(weights);
        QCOMPARE(float(written), engine.Analyse(formula).molarMass);
    }

    // clang-format off
    void oxideChoices_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("oxide");
        QTest::addColumn<double>("oxideSum");
        QTest::newRow("standard oxides") << QStringList() << "CuSO4*5H2O" << "S" << "SO" << 87.184;
        QTest::newRow("sulfate") << QStringList{"S=SO3"} << "CuSO4*5H2O" << "S" << "SO3" << 100.0;
        QTest::newRow("ferrous sulfate") << QStringList{"S=SO3", "Fe=FeO"} << "FeSO4*7H2O" << "Fe" << "FeO" << 100.0;
    }
    // clang-format on

    // analyse --oxides --oxide: the element is reported as the chosen oxide, the oxides sum up.
    void oxideChoices()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, formula);
        QFETCH(QString, symbol);
        QFETCH(QString, oxide);
        QFETCH(double, oxideSum);
        QStringList arguments{"analyse", "--oxides", "--format", "jsonl"};
        for (const QString &choice : choices)
            arguments << "--oxide" << choice;
        const Run run = runTool(arguments, formula.toUtf8() + "\n");
        QCOMPARE(run.status, 0);
        double sum = 0;
        QString reported;
        for (const QJsonValue &element : jsonObject(run.out)["elements"].toArray()) {
            sum += element["oxide_weight_percent"].toDouble();
            if (element["symbol"].toString() == symbol)
                reported = element["oxide"].toString();
        }
        QCOMPARE(reported, oxide);
        QVERIFY2(qAbs(sum - oxideSum) < 0.01, QByteArray::number(sum, 'g', 9));
    }

    // clang-format off
    void convertFollowsWeights_data()
    {
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("jobs");
        QTest::addColumn<bool>("digits");
        QTest::newRow("built-in") << "built-in" << "1" << false;
        QTest::newRow("2021") << "2021" << "1" << false;
        QTest::newRow("2021, worker threads") << "2021" << "3" << false;
        QTest::newRow("2021, worker threads, digits") << "2021" << "3" << true;
    }
    // clang-format on

    // convert --weights: every engine, the workers' included, converts under that table.
    void convertFollowsWeights()
    {
        QFETCH(QString, weights);
        QFETCH(QString, jobs);
        QFETCH(bool, digits);
        QStringList arguments{"convert", "--quiet", "--to", "SO3 %", "--weights", weights, "--jobs", jobs};
        if (digits)
            arguments << QStringList{"--digits", "4"};
        const Run run = runTool(arguments, "S %\n12.5\n");
        QCOMPARE(run.status, 0);
        const QByteArray cell = run.out.split('\n')[1].split(',')[1];

        QelCnv::Engine engine;
        const float builtInFactor = engine.ConversionFactor("S/%", "SO3/%");
        engine.setAtomicWeightTable(weights);
        const float factor = engine.ConversionFactor("S/%", "SO3/%");
        QCOMPARE(factor == builtInFactor, weights == "built-in");
        if (digits) {
            QString expected;
            qint16 n = 4;
            engine.Convert2("S/%", "12.5", "SO3/%", expected, n);
            QCOMPARE(QString::fromUtf8(cell), expected);
        } else {
            QCOMPARE(cell.toFloat(), float(12.5 * double(factor)));
        }
    }

    // A label's trailing total mark is no finding: FeOT % converts to Fe2O3T % as FeO to Fe2O3.
    void totalMarkLabels()
    {
        const Run run = runTool({"convert", "--to", "Fe2O3T %"}, "FeOT %\n10\n");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err,
                 QByteArray("Fe2O3T % <- FeOT % (column 1)\n"
                            "Fe2O3T %: 1 row, 1 converted, 0 qualified, 0 negative, 0 failed, 0 not analysed\n"));
        QelCnv::Engine engine;
        const float factor = engine.ConversionFactor("FeO/%", "Fe2O3/%");
        QVERIFY(qAbs(factor - 1.1113f) < 0.00005f);
        QCOMPARE(run.out.split('\n')[1].split(',')[1].toFloat(), float(10 * double(factor)));
    }

    void refusedChoices_data()
    {
        using QelCnv::Engine;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("analyse, unknown weights") << QStringList{"analyse", "--weights", "1999"}
                                                  << refusal([](Engine &e) { e.setAtomicWeightTable("1999"); });
        QTest::newRow("convert, unknown weights") << QStringList{"convert", "--to", "Fe %", "--weights", "IUPAC"}
                                                  << refusal([](Engine &e) { e.setAtomicWeightTable("IUPAC"); });
        QTest::newRow("oxide of another element") << QStringList{"analyse", "--oxides", "--oxide", "S=FeO"}
                                                  << refusal([](Engine &e) { e.SetOxide("S", "FeO"); });
        QTest::newRow("oxygen") << QStringList{"analyse", "--oxides", "--oxide", "O=O2"}
                                << refusal([](Engine &e) { e.SetOxide("O", "O2"); });
        QTest::newRow("unknown symbol") << QStringList{"analyse", "--oxides", "--oxide", "Xx=XxO"}
                                        << refusal([](Engine &e) { e.SetOxide("Xx", "XxO"); });
        QTest::newRow("no formula") << QStringList{"analyse", "--oxides", "--oxide", "SO3"}
                                    << "--oxide takes SYMBOL=FORMULA, such as S=SO3, not \"SO3\"";
        QTest::newRow("without --oxides")
            << QStringList{"analyse", "--oxide", "S=SO3"} << "--oxide chooses an oxide for --oxides: give both";
        QTest::newRow("on convert") << QStringList{"convert", "--to", "Fe %", "--oxide", "S=SO3"}
                                    << "Unknown option 'oxide'.";
    }

    // A refused choice does nothing: its message on standard error, then the usage; status 2.
    void refusedChoices()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QVERIFY(!message.isEmpty());
        const Run run = runTool(arguments, "Fe2O3 %\n1\n");
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("qelcnv-cli: " + message.toUtf8() + "\nUsage:"), run.err.constData());
    }
};

QTEST_APPLESS_MAIN(ToolTest)
#include "tst_cli_tool.moc"
