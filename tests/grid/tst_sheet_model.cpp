// The writable sheet behind the result grid: cells, extents, clearing, selection.
#include "grid/SheetModel.h"

#include <QelCnv/Error.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <optional>

using namespace QelCnv;

namespace {

// The code of the error a call throws; none when it returns.
std::optional<Error::Code> thrownBy(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Error &error) {
        return error.code();
    }
    return std::nullopt;
}

} // namespace

class SheetModelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void cellsHoldTextsAndNumbers()
    {
        SheetModel sheet;
        sheet.setGridCellText(2, 3, QStringLiteral("CaCO3"));
        sheet.setGridCellNumber(4, 2, 1.5);
        QCOMPARE(sheet.GridCellText(2, 3), QStringLiteral("CaCO3"));
        QCOMPARE(sheet.GridCellNumber(2, 3), 0.0);
        QCOMPARE(sheet.GridCellNumber(4, 2), 1.5);
        QCOMPARE(sheet.GridCellText(9, 9), QString());
        QCOMPARE(sheet.GridLastRow(), 4);
        QCOMPARE(sheet.GridLastCol(), 3);
    }

    void usedExtentCountsOnlyFilledCells()
    {
        SheetModel sheet;
        QCOMPARE(sheet.GridLastRow(), 0);
        QCOMPARE(sheet.GridLastCol(), 0);
        sheet.GridSelectRange(5, 5, 8, 8);
        sheet.setGridNumberFormat(QStringLiteral("#.####"));
        sheet.setGridCellText(1, 1, QStringLiteral("x"));
        sheet.setGridCellText(3, 2, QString()); // an empty text empties the cell
        QCOMPARE(sheet.GridLastRow(), 1);
        QCOMPARE(sheet.GridLastCol(), 1);
    }

    void clearingEmptiesCellsAndResetsFormats()
    {
        SheetModel sheet;
        sheet.setGridCellNumber(2, 2, double(11.18944f));
        sheet.setGridCellText(3, 3, QStringLiteral("kept"));
        sheet.GridSelectRange(1, 1, 2, 2);
        sheet.setGridNumberFormat(QStringLiteral("#.####"));
        sheet.GridClearRange(1, 1, 2, 2, 1);
        QCOMPARE(sheet.GridCellText(2, 2), QString());
        QCOMPARE(sheet.GridLastRow(), 3);
        sheet.setGridCellNumber(2, 2, double(11.18944f));
        QCOMPARE(sheet.GridCellText(2, 2), QStringLiteral("11.18944"));
        sheet.GridClearRange(1, 1, 3, 3, 1);
        QCOMPARE(sheet.GridLastRow(), 0);
    }

    void viewsShowTheShownExtentAndEveryFilledCell()
    {
        SheetModel sheet;
        QAbstractItemModelTester tester(&sheet, QAbstractItemModelTester::FailureReportingMode::QtTest);
        sheet.setGridMaxRow(3);
        sheet.setGridMaxCol(3);
        QCOMPARE(sheet.rowCount(), 3);
        sheet.setGridCellText(6, 5, QStringLiteral("beyond"));
        QCOMPARE(sheet.rowCount(), 6);
        QCOMPARE(sheet.columnCount(), 5);
        sheet.GridClearRange(1, 1, 6, 5, 1);
        QCOMPARE(sheet.rowCount(), 3);
        QCOMPARE(sheet.columnCount(), 3);
        QCOMPARE(sheet.GridMaxRow(), 3);
    }

    void selectionIsOneBlock()
    {
        SheetModel sheet;
        QSignalSpy changed(&sheet, &SheetModel::selectionChanged);
        sheet.GridSelectRange(4, 6, 3, 3);
        QCOMPARE(sheet.selection(), (GridRange{3, 3, 4, 6}));
        sheet.GridSelectRange(3, 3, 4, 6);
        QCOMPARE(changed.count(), 1);
    }

    void cellsOutsideTheBoundsAreOutOfRange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("inside");
        QTest::newRow("first cell") << 1 << 1 << true;
        QTest::newRow("last cell") << SheetModel::kMaxRows << SheetModel::kMaxColumns << true;
        QTest::newRow("row 0") << 0 << 1 << false;
        QTest::newRow("column 0") << 1 << 0 << false;
        QTest::newRow("row past the last") << SheetModel::kMaxRows + 1 << 1 << false;
        QTest::newRow("column past the last") << 1 << SheetModel::kMaxColumns + 1 << false;
        QTest::newRow("largest row") << std::numeric_limits<int>::max() << 1 << false;
    }

    void cellsOutsideTheBoundsAreOutOfRange()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, inside);
        SheetModel sheet;
        const std::optional<Error::Code> expected =
            inside ? std::nullopt : std::optional(Error::Code::SubscriptOutOfRange);
        QCOMPARE(thrownBy([&] { sheet.setGridCellText(row, column, QStringLiteral("x")); }), expected);
        QCOMPARE(thrownBy([&] { sheet.setGridCellNumber(row, column, 1.5); }), expected);
        QCOMPARE(thrownBy([&] { sheet.GridSelectRange(1, 1, row, column); }), expected);
        QCOMPARE(thrownBy([&] { sheet.GridClearRange(row, column, 1, 1, 1); }), expected);
        QCOMPARE(sheet.GridLastRow(), 0);
    }

    void extentsOutsideTheBoundsAreOutOfRange_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("inside");
        QTest::newRow("none") << 0 << 0 << true;
        QTest::newRow("all") << SheetModel::kMaxRows << SheetModel::kMaxColumns << true;
        QTest::newRow("negative") << -1 << -1 << false;
        QTest::newRow("one past") << SheetModel::kMaxRows + 1 << SheetModel::kMaxColumns + 1 << false;
    }

    void extentsOutsideTheBoundsAreOutOfRange()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, inside);
        SheetModel sheet;
        const std::optional<Error::Code> expected =
            inside ? std::nullopt : std::optional(Error::Code::SubscriptOutOfRange);
        QCOMPARE(thrownBy([&] { sheet.setGridMaxRow(rows); }), expected);
        QCOMPARE(thrownBy([&] { sheet.setGridMaxCol(columns); }), expected);
        QCOMPARE(sheet.rowCount(), inside ? rows : 0);
        QCOMPARE(sheet.columnCount(), inside ? columns : 0);
    }

    void emptyingTheLastCellsShrinksTheUsedExtent()
    {
        SheetModel sheet;
        sheet.setGridCellText(5, 2, QStringLiteral("a"));
        sheet.setGridCellText(3, 7, QStringLiteral("b"));
        sheet.setGridCellNumber(3, 7, 2.0); // overwriting keeps one cell
        sheet.setGridCellText(3, 7, QString());
        QCOMPARE(sheet.GridLastRow(), 5);
        QCOMPARE(sheet.GridLastCol(), 2);
        sheet.setGridCellText(1, 1, QStringLiteral("c"));
        sheet.GridClearRange(5, 2, 5, 2, 1);
        QCOMPARE(sheet.GridLastRow(), 1);
        QCOMPARE(sheet.GridLastCol(), 1);
    }

    void headersAreSpreadsheetLike()
    {
        SheetModel sheet;
        sheet.setGridMaxCol(28);
        QCOMPARE(sheet.headerData(0, Qt::Horizontal).toString(), QStringLiteral("A"));
        QCOMPARE(sheet.headerData(27, Qt::Horizontal).toString(), QStringLiteral("AB"));
        QCOMPARE(sheet.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        QCOMPARE(columnLetters(26), QStringLiteral("Z"));
        QCOMPARE(columnLetters(27), QStringLiteral("AA"));
    }

    void cellsAreNotEditable()
    {
        SheetModel sheet;
        sheet.setGridMaxRow(1);
        sheet.setGridMaxCol(1);
        QVERIFY(!(sheet.flags(sheet.index(0, 0)) & Qt::ItemIsEditable));
    }
};

QTEST_GUILESS_MAIN(SheetModelTest)
#include "tst_sheet_model.moc"
