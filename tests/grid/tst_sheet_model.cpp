// The writable sheet behind the result grid: cells, extents, clearing, selection.
#include "grid/SheetModel.h"

#include <QelCnv/Error.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace QelCnv;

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

    void placesBelowOneAreOutOfRange()
    {
        SheetModel sheet;
        QVERIFY_THROWS_EXCEPTION(Error, sheet.setGridCellText(0, 1, QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(Error, sheet.GridSelectRange(1, 0, 1, 1));
        QVERIFY_THROWS_EXCEPTION(Error, sheet.GridClearRange(1, 1, 0, 1, 1));
        QVERIFY_THROWS_EXCEPTION(Error, sheet.setGridMaxRow(-1));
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
