// Tables read record by record with each record's bytes kept, delimiters
// detected from the header line, and cells written back with quotes where needed.
#include "CsvCell.h"
#include "CsvRecordReader.h"
#include "Delimiter.h"

#include <QTemporaryFile>
#include <QtTest>

using QelCnv::Cli::CsvRecordReader;
using Status = CsvRecordReader::Status;

namespace {

QString latin1(std::string_view bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// Everything a reader sees in `bytes`, byte for byte: per record or blank line
// "line|content|terminator|field/field/…"; the status it ends on last.
QStringList readAll(const QByteArray &bytes, std::optional<char> delimiter = std::nullopt)
{
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return {QStringLiteral("cannot write the table")};
    QelCnv::Cli::InputFile input;
    if (!input.open(file.fileName()))
        return {QStringLiteral("cannot open the table")};
    CsvRecordReader reader(input, delimiter);
    QStringList seen;
    for (;;) {
        const Status status = reader.next();
        if (status != Status::Record && status != Status::BlankLine) {
            seen.append(QStringLiteral("end %1").arg(int(status)));
            return seen;
        }
        QStringList fields;
        for (size_t i = 0; i < reader.fieldCount(); ++i)
            fields.append(latin1(reader.field(i)));
        const auto &record = reader.record();
        seen.append(QStringLiteral("%1|%2|%3|%4")
                        .arg(record.line)
                        .arg(latin1(record.raw.substr(0, record.contentLength)), latin1(record.terminator()),
                             fields.join(QLatin1Char('/'))));
    }
}

QString ended(Status status) { return QStringLiteral("end %1").arg(int(status)); }

} // namespace

class CsvReaderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void detectsDelimiter_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<char>("delimiter");
        QTest::newRow("comma") << QByteArray("Sample,SiO2 %,Fe2O3 %\n1;2;3;4\n") << ',';
        QTest::newRow("semicolon") << QByteArray("Sample;SiO2 %;Fe2O3 %\n") << ';';
        QTest::newRow("tab") << QByteArray("Sample\tSiO2 %\tFe2O3 %") << '\t';
        QTest::newRow("delimiters in quotes do not count") << QByteArray("\"a,b,c\";\"d,e\";f\n") << ';';
        QTest::newRow("a quoted line break does not end the line") << QByteArray("\"a\n;;;\",b,c\n") << ',';
        QTest::newRow("a tie is a comma") << QByteArray("a,b;c\n") << ',';
        QTest::newRow("a single column is a comma") << QByteArray("Sample\r\n") << ',';
        QTest::newRow("blank lines before the header") << QByteArray("\n  \r\nSample;SiO2 %\n1,2,3\n") << ';';
    }

    void detectsDelimiter()
    {
        QFETCH(QByteArray, header);
        QFETCH(char, delimiter);
        QCOMPARE(QelCnv::Cli::detectDelimiter(header.toStdString()), delimiter);
    }

    void readsRecords_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("seen");
        const QString end = ended(Status::End);
        QTest::newRow("lines") << QByteArray("a,b\n1,2\n") << QStringList{"1|a,b|\n|a/b", "2|1,2|\n|1/2", end};
        QTest::newRow("CR LF kept") << QByteArray("a,b\r\n1,2\r\n")
                                    << QStringList{"1|a,b|\r\n|a/b", "2|1,2|\r\n|1/2", end};
        QTest::newRow("BOM with the first record")
            << QByteArray("\xEF\xBB\xBFSample,b\n1,2\n")
            << QStringList{QString::fromLatin1("1|\xEF\xBB\xBFSample,b|\n|Sample/b"), "2|1,2|\n|1/2", end};
        QTest::newRow("quoted delimiter and quote")
            << QByteArray("\"x,\"\"y\"\"\",2\n") << QStringList{"1|\"x,\"\"y\"\"\",2|\n|x,\"y\"/2", end};
        QTest::newRow("record over two lines")
            << QByteArray("a,\"b\nc\",d\ne,f\n") << QStringList{"1|a,\"b\nc\",d|\n|a/b\nc/d", "3|e,f|\n|e/f", end};
        QTest::newRow("blank line") << QByteArray("a\n\n  \r\nb\n")
                                    << QStringList{"1|a|\n|a", "2||\n|", "3|  |\r\n|", "4|b|\n|b", end};
        QTest::newRow("last record without line end")
            << QByteArray("a,b\n1,2") << QStringList{"1|a,b|\n|a/b", "2|1,2||1/2", end};
        QTest::newRow("blanks around unquoted cells")
            << QByteArray(" a , \" b \" \n") << QStringList{"1| a , \" b \" |\n|a/ b ", end};
        QTest::newRow("empty cells") << QByteArray(",,\n") << QStringList{"1|,,|\n|//", end};
        QTest::newRow("unterminated quote")
            << QByteArray("a,b\n1,\"2\n3\n") << QStringList{"1|a,b|\n|a/b", ended(Status::UnterminatedQuote)};
        QTest::newRow("empty input") << QByteArray() << QStringList{end};
    }

    void readsRecords()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, seen);
        QCOMPARE(readAll(table), seen);
    }

    void tabDelimitedKeepsEmptyCells()
    {
        QCOMPARE(readAll("a\t\tb\n", '\t'), (QStringList{"1|a\t\tb|\n|a//b", ended(Status::End)}));
    }

    // The quote's line and field: the field opens on the line where the field before it ends.
    void tellsWhereAQuoteOpens()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("h1,h2,h3\nx,\"y\nz\",\"open\nmore\n");
        file.flush();
        QelCnv::Cli::InputFile input;
        QVERIFY(input.open(file.fileName()));
        CsvRecordReader reader(input);
        QCOMPARE(reader.next(), Status::Record);
        QCOMPARE(reader.next(), Status::UnterminatedQuote);
        QCOMPARE(reader.unterminatedQuote(), (std::pair<int64_t, int64_t>(3, 3)));
    }

    // Records cut by the read buffer's edges come out whole, every byte kept.
    void longInputKeepsEveryByte()
    {
        QByteArray table("Sample,Note,SiO2 %\n");
        for (int i = 0; i < 60000; ++i)
            table += QByteArray("S") + QByteArray::number(i) + ",\"a, \"\"quoted\"\"\nnote\","
                + QByteArray::number(i % 97) + "\r\n";
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(table);
        file.flush();
        QelCnv::Cli::InputFile input;
        QVERIFY(input.open(file.fileName()));
        CsvRecordReader reader(input);
        QByteArray copy;
        int records = 0;
        while (reader.next() == Status::Record) {
            copy.append(reader.record().raw.data(), qsizetype(reader.record().raw.size()));
            QCOMPARE(reader.fieldCount(), size_t(3));
            if (records > 0)
                QCOMPARE(reader.field(1), std::string_view("a, \"quoted\"\nnote"));
            QCOMPARE(reader.record().line, int64_t(records == 0 ? 1 : 2 * records));
            ++records;
        }
        QCOMPARE(records, 60001);
        QVERIFY(copy == table);
    }

    void writesCells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Fe ppm" << ',' << "Fe ppm";
        QTest::newRow("delimiter") << "12,5" << ',' << "\"12,5\"";
        QTest::newRow("other delimiter") << "12,5" << ';' << "12,5";
        QTest::newRow("quote") << "say \"hi\"" << ';' << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\nb" << '\t' << "\"a\nb\"";
        QTest::newRow("empty") << "" << ',' << "";
    }

    // Written cells read back as they were.
    void writesCells()
    {
        QFETCH(QString, cell);
        QFETCH(char, delimiter);
        QFETCH(QString, written);
        std::string out;
        QelCnv::Cli::appendCell(out, cell.toStdString(), delimiter);
        QCOMPARE(QString::fromStdString(out), written);
        const QByteArray row = QByteArray("x") + delimiter + QByteArray::fromStdString(out) + "\n";
        const QStringList seen = readAll(row, delimiter);
        QCOMPARE(seen.first().section(QLatin1Char('|'), 3), QStringLiteral("x/") + cell);
    }
};

QTEST_APPLESS_MAIN(CsvReaderTest)
#include "tst_cli_csv_reader.moc"
