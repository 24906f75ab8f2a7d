// qelcnv-cli against hostile inputs and outputs: no failure written as data,
// no silent truncation, input read in bounded pieces, every reason true.
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

struct Run {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// The tool with `input` on standard input, written in pieces with a pause
// between them (as a pipe delivers a slow writer's output); standard output
// goes to `outputFile` when one is named.
Run runTool(const QStringList &arguments, const QList<QByteArray> &pieces, const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(QELCNV_CLI_PROGRAM), arguments);
    process.waitForStarted();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            QThread::msleep(150);
        process.write(pieces[i]);
        process.waitForBytesWritten(-1);
    }
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

Run runTool(const QStringList &arguments, const QByteArray &input, const QString &outputFile = {})
{
    return runTool(arguments, QList<QByteArray>{input}, outputFile);
}

QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A header of `columns` cells, the first "Fe2O3 %", and `rows` rows of one cell.
QByteArray wideTable(int columns, int rows)
{
    QByteArray table("Fe2O3 %");
    for (int i = 1; i < columns; ++i)
        table += ",c" + QByteArray::number(i);
    table += '\n';
    for (int i = 0; i < rows; ++i)
        table += "1\n";
    return table;
}

} // namespace

class HostileTest : public QObject {
    Q_OBJECT
private slots:
    void failureNeverData_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("reason");
        const QByteArray iron("S;FeO %;Fe2O3 %\nA;2e38;2e38\nB;1;2\n");
        QTest::newRow("iron sum beyond single precision, digits 0")
            << QStringList{"--digits", "0", "--to", "FeOT %"} << iron
            << QByteArray("\"2e38\" and \"2e38\" add up to a value too large for single precision.");
        QTest::newRow("iron sum beyond single precision, no digits")
            << QStringList{"--to", "FeOT %"} << iron
            << QByteArray("\"2e38\" and \"2e38\" add up to a value too large for single precision.");
        QTest::newRow("1e38 with digits 2")
            << QStringList{"--digits", "2", "--to", "Fe %"} << QByteArray("S;Fe2O3 %\nA;1e38\nB;1\n")
            << QByteArray("\"1e38\" converts to a value that single precision cannot round to 2 decimals.");
        QTest::newRow("digits 40")
            << QStringList{"--digits", "40", "--to", "Fe %"} << QByteArray("S;Fe2O3 %\nA;12.5\n")
            << QByteArray("\"12.5\" converts to a value that single precision cannot round to 40 decimals.");
    }

    // A cell whose conversion fails is empty, has one error line, and the status is 1.
    void failureNeverData()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, reason);
        const Run run = runTool(QStringList{"convert", "--quiet"} + options, table);
        QCOMPARE(run.status, 1);
        const QList<QByteArray> lines = run.out.split('\n');
        QVERIFY2(lines[1].endsWith(';'), lines[1].constData());
        QVERIFY(!run.out.contains("-999"));
        QVERIFY(!run.out.contains("inf"));
        QCOMPARE(run.err, "-:2:2: " + reason + "\n");
    }

    // clang-format off
    void regionalNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("converted");
        const QString ar = QStringLiteral("8\u066b742819");
        QTest::newRow("ar_EG Arabic-Indic digits") << "ar_EG" << "\u0661\u0662\u066b\u0665" << "" << ar;
        QTest::newRow("fa_IR Persian digits") << "fa_IR" << "\u06f1\u06f2\u066b\u06f5" << "" << ar;
        QTest::newRow("fa_IR minus sign") << "fa_IR" << "\u221212\u066b5" << "" << "-" + ar;
        QTest::newRow("ar_EG bidi mark first") << "ar_EG" << "\u200f12\u066b5" << "" << ar;
        QTest::newRow("ar_EG Arabic-Indic digits, 2 digits") << "ar_EG" << "\u0661\u0662\u066b\u0665" << "2"
                                                            << "8\u066b74";
        QTest::newRow("fa_IR minus sign, 2 digits") << "fa_IR" << "\u221212\u066b5" << "2" << "-8\u066b74";
    }
    // clang-format on

    // --locale reads what Convert2 reads under that locale: its digits, its minus, bidi marks.
    void regionalNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(QString, cell);
        QFETCH(QString, digits);
        QFETCH(QString, converted);
        QStringList arguments{"convert", "--quiet", "--locale", locale, "--to", "Fe %"};
        if (!digits.isEmpty())
            arguments << "--digits" << digits;
        const Run run = runTool(arguments, "S;Fe2O3 %\nA;" + cell.toUtf8() + "\n");
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromUtf8(run.out.split('\n')[1].split(';')[2]), converted);
    }

    void delimiterFromWholeHeader_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("header in two pieces") << QList<QByteArray>{"Sample;Fe", "2O3 %\nA;12.5\n"}
                                              << QByteArray("Sample;Fe2O3 %;Fe %\nA;12.5;8.742819\n");
        QTest::newRow("a blank line, then the header in pieces")
            << QList<QByteArray>{"\nSample", ";Fe2O3 %\n", "A;12.5\n"}
            << QByteArray("\nSample;Fe2O3 %;Fe %\nA;12.5;8.742819\n");
        QTest::newRow("a quoted line break in the header")
            << QList<QByteArray>{"\"Sample\n, name\"", ";Fe2O3 %\nA;12.5\n"}
            << QByteArray("\"Sample\n, name\";Fe2O3 %;Fe %\nA;12.5;8.742819\n");
    }

    // The delimiter is chosen from the whole header line, even when a pipe brings it in pieces.
    void delimiterFromWholeHeader()
    {
        QFETCH(QList<QByteArray>, pieces);
        const Run run = runTool({"convert", "--quiet", "--to", "Fe %"}, pieces);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QTEST(run.out, "output");
    }

    void fullOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("analyse") << QStringList{"analyse", "--quiet"} << QByteArray("H2O\nNaCl\n");
        QTest::newRow("convert") << QStringList{"convert", "--quiet", "--to", "Fe %"} << QByteArray("Fe2O3 %\n12\n");
    }

    // A write that fails ends the run with a message naming the output and status 2.
    void fullOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        const Run run = runTool(arguments, input, QStringLiteral("/dev/full"));
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err,
                 QByteArray("qelcnv-cli: standard output: No space left on device; the output is incomplete\n"));
    }

    // A reader gone while SIGPIPE is ignored: the failed write ends the run with status 2.
    void readerGoneWithSigpipeIgnored()
    {
        if (!QFileInfo::exists(QStringLiteral("/bin/bash")))
            QSKIP("no bash here");
        QTemporaryDir folder;
        const QString path =
            writeFile(folder, QStringLiteral("big.csv"), "S,Fe2O3 %\n" + QByteArray("A,12.5\n").repeated(600000));
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // the shell's own messages too
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("/bin/bash"),
                    {QStringLiteral("-c"),
                     QStringLiteral("trap '' PIPE; \"$0\" convert --quiet --to 'Fe %' \"$1\" | head -c 10 >/dev/null; "
                                    "exit ${PIPESTATUS[0]}"),
                     QStringLiteral(QELCNV_CLI_PROGRAM), path});
        shell.waitForFinished(-1);
        QCOMPARE(shell.exitCode(), 2);
        QCOMPARE(shell.readAllStandardError(),
                 QByteArray("qelcnv-cli: standard output: Broken pipe; the output is incomplete\n"));
    }

    void headerWidth_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("status");
        QTest::newRow("65,536 columns, the widest read") << 65536 << 0;
        QTest::newRow("65,537 columns") << 65537 << 2;
    }

    // A header wider than the limit is refused before any row; short rows are padded.
    void headerWidth()
    {
        QFETCH(int, columns);
        QFETCH(int, status);
        QTemporaryDir folder;
        const QString path = writeFile(folder, QStringLiteral("wide.csv"), wideTable(columns, 3));
        const Run run = runTool({"convert", "--quiet", "--to", "Fe %", path}, QByteArray());
        QCOMPARE(run.status, status);
        if (status == 2) {
            QCOMPARE(run.out, QByteArray());
            QCOMPARE(run.err,
                     "qelcnv-cli: " + path.toUtf8()
                         + ": the header has 65537 cells; at most 65536 "
                           "columns are read\n");
            return;
        }
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[1], "1" + QByteArray(columns - 1, ',') + ",0.6994255");
    }

    // A quote left open is reported at the line it opens on once its field passes 16 MiB.
    void unterminatedQuoteBounded()
    {
        QTemporaryDir folder;
        QByteArray table("Sample,Fe2O3 %\nA,1\n\"open,1\n");
        const QByteArray rows = QByteArray("S,12.5\n").repeated(100000);
        while (table.size() <= (17 << 20))
            table += rows;
        const QString path = writeFile(folder, QStringLiteral("quote.csv"), table);
        const Run run = runTool({"convert", "--quiet", "--to", "Fe %", path}, QByteArray());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray("Sample,Fe2O3 %,Fe %\nA,1,0.6994255\n"));
        QCOMPARE(run.err,
                 path.toUtf8()
                     + ":3:1: The quote that opens field 1 is not closed within 16 MiB; the "
                       "table ends before this record.\n");
        const Run analysed = runTool({"analyse", "--quiet", "--column", "Sample", path}, QByteArray());
        QCOMPARE(analysed.status, 2);
        // The rows before it are analysed (and "S" is no formula), then the quote ends the run.
        QVERIFY(analysed.err.endsWith("\nqelcnv-cli: " + path.toUtf8()
                                      + ": the quote that opens on line 3 is not closed within 16 MiB\n"));
    }

    void lineEndsInAnalyse_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("CR alone") << QByteArray("H2O\rNaCl\r");
        QTest::newRow("CR alone, no last line end") << QByteArray("H2O\rNaCl");
        QTest::newRow("LF") << QByteArray("H2O\nNaCl\n");
        QTest::newRow("CR LF") << QByteArray("H2O\r\nNaCl\r\n");
        QTest::newRow("CRs before LF") << QByteArray("H2O\r\r\nNaCl\r\r\n");
    }

    // Every line end ends a formula: two formulas, each on its own line.
    void lineEndsInAnalyse()
    {
        QFETCH(QByteArray, input);
        const Run run = runTool({"analyse", "--quiet", "--format", "jsonl"}, input);
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("{\"formula\": \"H2O\","));
        QVERIFY(lines[1].startsWith("{\"formula\": \"NaCl\","));
    }

    void longLabels_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--from") << "--from";
        QTest::newRow("--to") << "--to";
    }

    // A label of 40,000 characters is refused for its length, in a message of a few lines.
    void longLabels()
    {
        QFETCH(QString, option);
        const QString label = QStringLiteral("Fe2O3") + QString(40000, QLatin1Char('H')) + QStringLiteral(" %");
        QStringList arguments{"convert", "--quiet", option, label};
        if (option == QLatin1String("--from"))
            arguments << QStringList{"--to", "Fe %"};
        const Run run = runTool(arguments, QByteArray("S,Fe2O3 %\nA,1\n"));
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("The formula has 40005 characters; at most 32767 can be analysed."),
                 run.err.left(400).constData());
        QVERIFY2(run.err.size() < 400, QByteArray::number(run.err.size()).constData());
    }

    void unreadableTables_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("reason");
        const QByteArray crOnly("Sample,Fe2O3 %\rA,1\r");
        const QByteArray crReason("its lines end in a CR alone (old Mac line ends); tables are read with LF or CR LF "
                                  "line ends");
        const QByteArray utf16 =
            QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"Sample,Fe2O3 %\nA,1\n"), 38);
        const QByteArray utf16Reason("is UTF-16 text (it starts with a UTF-16 byte order mark); tables are read as "
                                     "UTF-8");
        const QByteArray utf16NoMark = utf16.mid(2);
        const QByteArray nulReason("holds a NUL byte between its characters, as UTF-16 text does; tables are read "
                                   "as UTF-8");
        QTest::newRow("convert, CR alone") << QStringList{"convert", "--to", "Fe %"} << crOnly << crReason;
        QTest::newRow("convert, UTF-16") << QStringList{"convert", "--to", "Fe %"} << utf16 << utf16Reason;
        QTest::newRow("convert, UTF-16 without mark")
            << QStringList{"convert", "--to", "Fe %"} << utf16NoMark << nulReason;
        QTest::newRow("analyse a column, CR alone")
            << QStringList{"analyse", "--column", "Sample"} << crOnly << crReason;
        QTest::newRow("analyse a column, UTF-16")
            << QStringList{"analyse", "--column", "Sample"} << utf16 << utf16Reason;
    }

    // A table the tool cannot read is named as such, not as one no column converts in.
    void unreadableTables()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, reason);
        const Run run = runTool(arguments << "--quiet", input);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, "qelcnv-cli: -: " + reason + "\n");
    }
};

QTEST_APPLESS_MAIN(HostileTest)
#include "tst_cli_hostile.moc"
