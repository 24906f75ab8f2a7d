// qelcnv-cli run as a program: converted cells against the engine's Convert2,
// the JSON lines read back, and identical results whatever the number of jobs.
#include <QelCnv/Engine.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
        QStringList arguments{"convert", "--quiet", "--digits", digits, "--to", "Fe ppm", "--to", "FeO %"};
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
        const Run one = runTool(QStringList(arguments) << "--jobs" << "1");
        const Run four = runTool(QStringList(arguments) << "--jobs" << "4");
        QCOMPARE(one.status, 1);
        QCOMPARE(four.status, one.status);
        QVERIFY(one.out == four.out);
        QVERIFY(one.err == four.err);
        QCOMPARE(one.out.count('\n'), table.count('\n'));
        QCOMPARE(one.err.count('\n'), 3 + (40000 + 100) / 101);
        QVERIFY(!one.err.contains('\r')); // no progress bar when standard error is no terminal
    }
};

QTEST_APPLESS_MAIN(ToolTest)
#include "tst_cli_tool.moc"
