// Target cells of one row: numbers times the engine's factor, limits converted
// with their marks, the choice for cells below a limit, sources tried in
// order, total iron summed, failures with their findings, digits as Convert2,
// and the table's own decimal separator.
#include <QelCnv/Constants.h>
#include <QelCnv/CellConversion.h>
#include <QelCnv/Engine.h>
#include <QelCnv/ShortestText.h>

#include <QtTest>

#include <cmath>

using QelCnv::BelowLimit;
using QelCnv::CellConverter;
using QelCnv::CellSettings;
using QelCnv::ConvertedCell;
using QelCnv::TableCell;
using QelCnv::TablePlan;
using Outcome = QelCnv::ConvertedCell::Outcome;

Q_DECLARE_METATYPE(QelCnv::BelowLimit)
Q_DECLARE_METATYPE(QelCnv::ConvertedCell::Outcome)

namespace {

const QStringList kHeader{"Sample", "FeO %", "Fe2O3 %", "FeOT %", "Ba ppm"};

// The factor the engine multiplies by, in shortest form after the single-precision rounding.
QString converted(double amount, const QString &from, const QString &to)
{
    QelCnv::Engine engine;
    std::string text;
    QelCnv::appendShortest(text, float(amount * double(engine.ConversionFactor(from, to))), ".");
    return QString::fromStdString(text);
}

struct Result {
    ConvertedCell cell;
    QString text;
    std::optional<QelCnv::Finding> failure;
};

Result convertRow(const QString &target, const QStringList &row, const CellSettings &settings,
                  const QStringList &header = kHeader)
{
    QelCnv::Engine engine;
    const TablePlan plan = TablePlan::make(header, {{target}, std::nullopt, std::nullopt}, engine);
    std::vector<std::string> texts;
    for (const qsizetype column : plan.sourceColumns())
        texts.push_back(row.value(column).toStdString());
    std::vector<TableCell> cells;
    for (const std::string &text : texts)
        cells.push_back(TableCell::ofText(text));
    CellConverter converter(plan, settings);
    std::string out;
    Result result;
    result.cell = converter.convert(0, cells.data(), &out);
    result.text = QString::fromStdString(out);
    result.failure = converter.failure(0, cells.data());
    return result;
}

} // namespace

class CellConverterTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void cells_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("row"); // cells of kHeader
        QTest::addColumn<BelowLimit>("belowLimit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outcome>("outcome");
        const BelowLimit keep = BelowLimit::Keep;
        const QString fe2o3 = QStringLiteral("Fe2O3/%");
        const QString fe = QStringLiteral("Fe/ppm");
        QTest::newRow("number") << "Fe ppm" << QStringList{"a", "", "12.1"} << keep << converted(12.1, fe2o3, fe)
                                << Outcome::Converted;
        QTest::newRow("number between blanks, read the long way")
            << "Fe ppm" << QStringList{"a", "", " 12.1 "} << keep << converted(12.1, fe2o3, fe) << Outcome::Converted;
        QTest::newRow("number of 16 digits, read the long way")
            << "Fe ppm" << QStringList{"a", "", "12.10000000000000"} << keep << converted(12.1, fe2o3, fe)
            << Outcome::Converted;
        QTest::newRow("limit keeps its mark") << "Fe ppm" << QStringList{"a", "", "<0.01"} << keep
                                              << "<" + converted(0.01, fe2o3, fe) << Outcome::Qualified;
        QTest::newRow("limit keeps its blank") << "Fe ppm" << QStringList{"a", "", "< 0.01"} << keep
                                               << "< " + converted(0.01, fe2o3, fe) << Outcome::Qualified;
        QTest::newRow("limit halved") << "Fe ppm" << QStringList{"a", "", "<0.01"} << BelowLimit::Half
                                      << converted(0.005, fe2o3, fe) << Outcome::Qualified;
        QTest::newRow("limit as zero") << "Fe ppm" << QStringList{"a", "", "<0.01"} << BelowLimit::Zero << "0"
                                       << Outcome::Qualified;
        QTest::newRow("limit as the limit") << "Fe ppm" << QStringList{"a", "", "<0.01"} << BelowLimit::Limit
                                            << converted(0.01, fe2o3, fe) << Outcome::Qualified;
        QTest::newRow("limit emptied") << "Fe ppm" << QStringList{"a", "", "<0.01"} << BelowLimit::Empty << ""
                                       << Outcome::Qualified;
        QTest::newRow("range keeps its mark whatever the choice")
            << "Fe ppm" << QStringList{"a", "", ">20"} << BelowLimit::Zero << ">" + converted(20, fe2o3, fe)
            << Outcome::Qualified;
        QTest::newRow("not detected is copied")
            << "Fe ppm" << QStringList{"a", "", "n.d."} << keep << "n.d." << Outcome::Qualified;
        QTest::newRow("not detected as zero")
            << "Fe ppm" << QStringList{"a", "", "N.D."} << BelowLimit::Zero << "0" << Outcome::Qualified;
        QTest::newRow("not detected has no limit to halve")
            << "Fe ppm" << QStringList{"a", "", "bdl"} << BelowLimit::Half << "bdl" << Outcome::Qualified;
        QTest::newRow("not analysed") << "Fe ppm" << QStringList{"a", "n.a.", "-"} << keep << ""
                                      << Outcome::NotAnalysed;
        QTest::newRow("short row") << "Fe ppm" << QStringList{"a"} << keep << "" << Outcome::NotAnalysed;
        QTest::newRow("negative number") << "Fe ppm" << QStringList{"a", "", "-0.5"} << keep
                                         << converted(-0.5, fe2o3, fe) << Outcome::Converted;
        QTest::newRow("no number") << "Fe ppm" << QStringList{"a", "", "12,1"} << keep << "" << Outcome::Failed;
        QTest::newRow("too large for single precision")
            << "Fe ppm" << QStringList{"a", "", "1e36"} << keep << "" << Outcome::Failed;
        QTest::newRow("total first") << "Fe ppm" << QStringList{"a", "8.2", "2.1", "9.9"} << keep
                                     << converted(9.9, "FeO/%", fe) << Outcome::Converted;
        QTest::newRow("a total not analysed falls through") << "Fe ppm" << QStringList{"a", "", "2.1", "n.a."} << keep
                                                            << converted(2.1, fe2o3, fe) << Outcome::Converted;
        QTest::newRow("a total that is no number fails the row")
            << "Fe ppm" << QStringList{"a", "8.2", "2.1", "abc"} << keep << "" << Outcome::Failed;
        QTest::newRow("FeO and Fe2O3 summed")
            << "Fe2O3T %" << QStringList{"a", "8.2", "1.88"} << keep << QString() << Outcome::Converted;
        QTest::newRow("FeO below a limit makes the sum a limit")
            << "Fe2O3T %" << QStringList{"a", "<0.1", "5"} << keep << QString() << Outcome::Qualified;
        QTest::newRow("FeO not detected adds nothing")
            << "Fe2O3T %" << QStringList{"a", "n.d.", "5"} << keep << "5" << Outcome::Converted;
        QTest::newRow("FeO below a limit, emptied, empties the sum")
            << "Fe2O3T %" << QStringList{"a", "<0.1", "5"} << BelowLimit::Empty << "" << Outcome::Qualified;
        QTest::newRow("a limit and a range add up to nothing")
            << "Fe2O3T %" << QStringList{"a", "<0.1", ">5"} << keep << "" << Outcome::Failed;
        QTest::newRow("ferrous iron never from the total")
            << "FeO %" << QStringList{"a", "", "2.1", "9.9"} << keep << "" << Outcome::NotAnalysed;
    }

    void cells()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, row);
        QFETCH(BelowLimit, belowLimit);
        QFETCH(QString, text);
        QFETCH(Outcome, outcome);
        CellSettings settings;
        settings.belowLimit = belowLimit;
        const Result result = convertRow(target, row, settings);
        QCOMPARE(result.cell.outcome, outcome);
        QCOMPARE(result.failure.has_value(), outcome == Outcome::Failed);
        if (!text.isNull())
            QCOMPARE(result.text, text);
    }

    // FeO and Fe2O3 each converted to the target, then added in double precision.
    void ironSum()
    {
        QelCnv::Engine engine;
        const double expected = 8.2 * double(engine.ConversionFactor("FeO/%", "Fe2O3/%")) + 1.88;
        const Result sum = convertRow("Fe2O3T %", {"a", "8.2", "1.88"}, {});
        QCOMPARE(sum.cell.value, expected);
        std::string text;
        QelCnv::appendShortest(text, float(expected), ".");
        QCOMPARE(sum.text, QString::fromStdString(text));
        QCOMPARE(sum.cell.column, 1);

        const Result limit = convertRow("Fe2O3T %", {"a", "<0.1", "5"}, {});
        QCOMPARE(limit.cell.value, 0.1 * double(engine.ConversionFactor("FeO/%", "Fe2O3/%")) + 5);
        QVERIFY(limit.text.startsWith(QLatin1Char('<')));
        QVERIFY(limit.cell.marked);
    }

    // clang-format off
    void failures_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("digits"); // -1 for none
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("column");
        QTest::newRow("no number") << QStringList{"a", "", "12,1"} << -1 << "Fe ppm" << "not-a-number"
                                   << "\"12,1\" is not a number here: the decimal separator is \".\"." << 2;
        QTest::newRow("too large") << QStringList{"a", "", "1e36"} << -1 << "Fe ppm" << "out-of-range"
                                   << "\"1e36\" converts to a value too large for single precision." << 2;
        QTest::newRow("cannot be rounded") << QStringList{"a", "", "1e37"} << 2 << "Fe2O3 %" << "out-of-range"
                                           << "\"1e37\" converts to a value that single precision cannot round to 2 "
                                              "decimals." << 2;
        QTest::newRow("mixed limits") << QStringList{"a", "<0.1", ">5"} << -1 << "FeOT %" << "mixed-limits"
                                      << "\"<0.1\" and \">5\" are a limit below and a range above: their sum is "
                                         "neither." << 1;
    }
    // clang-format on

    void failures()
    {
        QFETCH(QStringList, row);
        QFETCH(int, digits);
        QFETCH(QString, target);
        CellSettings settings;
        if (digits >= 0)
            settings.digits = qint16(digits);
        const Result result = convertRow(target, row, settings);
        QCOMPARE(result.cell.outcome, Outcome::Failed);
        QVERIFY(result.failure);
        QTEST(result.failure->code, "code");
        QTEST(result.failure->message, "message");
        QTEST(int(result.cell.column), "column");
        QCOMPARE(result.failure->field, QStringLiteral("inputValue"));
    }

    void negativeAsLimit()
    {
        CellSettings settings;
        settings.negativeAsLimit = true;
        const Result result = convertRow("Fe ppm", {"a", "", "-0.01"}, settings);
        QCOMPARE(result.cell.outcome, Outcome::Qualified);
        QCOMPARE(result.text, "<" + converted(0.01, "Fe2O3/%", "Fe/ppm"));
    }

    // With digits a cell is what Convert2 answers for its text, the limit's text for a limit.
    void digitsAsConvert2_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("digits");
        QTest::newRow("two digits") << "12.1" << 2;
        QTest::newRow("automatic") << "12.10" << int(QelCnv::AutomaticDigits);
        QTest::newRow("limit, automatic") << "<0.010" << int(QelCnv::AutomaticDigits);
        QTest::newRow("none") << "7.05" << 0;
    }

    void digitsAsConvert2()
    {
        QFETCH(QString, cell);
        QFETCH(int, digits);
        CellSettings settings;
        settings.digits = qint16(digits);
        const Result result = convertRow("Fe ppm", {"a", "", cell}, settings);
        QelCnv::Engine engine;
        QString answer;
        qint16 asked = qint16(digits);
        const QString amount = cell.startsWith(QLatin1Char('<')) ? cell.mid(1) : cell;
        engine.Convert2("Fe2O3/%", amount, "Fe/ppm", answer, asked);
        QCOMPARE(result.text, (cell.startsWith(QLatin1Char('<')) ? QStringLiteral("<") : QString()) + answer);
    }

    // The table's decimal separator whatever the default locale, with or without digits.
    void decimalComma_data()
    {
        QTest::addColumn<int>("digits");
        QTest::newRow("shortest") << -1;
        QTest::newRow("two digits") << 2;
        QTest::newRow("automatic") << int(QelCnv::AutomaticDigits);
    }

    void decimalComma()
    {
        QFETCH(int, digits);
        CellSettings comma;
        comma.locale = QLocale(QLocale::German, QLocale::Germany);
        CellSettings point;
        if (digits != -1)
            comma.digits = point.digits = qint16(digits);
        const Result withComma = convertRow("Fe ppm", {"a", "", "12,15"}, comma);
        const Result withPoint = convertRow("Fe ppm", {"a", "", "12.15"}, point);
        QCOMPARE(withComma.cell.outcome, Outcome::Converted);
        QCOMPARE(withComma.text, QString(withPoint.text).replace(QLatin1Char('.'), QLatin1Char(',')));
        QCOMPARE(withComma.cell.value, withPoint.cell.value);
    }

    // A numeric cell converts as its shortest text would; NaN is an empty cell.
    void numberCells()
    {
        QelCnv::Engine engine;
        const TablePlan plan = TablePlan::make({"Fe2O3 %"}, {{"Fe ppm"}, std::nullopt, std::nullopt}, engine);
        CellConverter converter(plan, {});
        const std::vector<TableCell> number{TableCell::ofNumber(12.1)};
        std::string out;
        QCOMPARE(converter.convert(0, number.data(), &out).outcome, Outcome::Converted);
        QCOMPARE(QString::fromStdString(out), converted(12.1, "Fe2O3/%", "Fe/ppm"));
        const std::vector<TableCell> missing{TableCell::ofNumber(std::nan(""))};
        QCOMPARE(converter.convert(0, missing.data(), nullptr).outcome, Outcome::NotAnalysed);
        const std::vector<TableCell> infinite{TableCell::ofNumber(HUGE_VAL)};
        QCOMPARE(converter.convert(0, infinite.data(), nullptr).outcome, Outcome::Failed);
    }

    void tally()
    {
        QelCnv::TargetTally tally;
        tally.add({Outcome::Converted, true, false, -1, 1});
        tally.add({Outcome::Converted, false, false, 2, 1});
        tally.add({Outcome::Qualified, false, true, 2, 1});
        tally.add({Outcome::NotAnalysed, false, false, 0, -1});
        tally.add({Outcome::Failed, false, false, 0, 1});
        QCOMPARE(tally.summary("Fe ppm "),
                 QStringLiteral("Fe ppm: 5 rows, 2 converted, 1 qualified, 1 negative, 1 failed, 1 not analysed"));
    }
};

QTEST_APPLESS_MAIN(CellConverterTest)
#include "tst_cell_converter.moc"
