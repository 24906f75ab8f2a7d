// The result grid's popup menu, its clipboard copies and printing.
#include "FormFixture.h"

#include "control/SheetView.h"
#include "control/StatusLabel.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using QelCnv::SheetView;

namespace {

const QString kNaClCopy =
    QStringLiteral("Compound\t\tNaCl\t\r\nMolecular weight\t\t58.4425\t\r\nElement\tAtoms\tAt.%\tWt.%\r\n"
                   "Na\t1\t50\t39.33747\r\nCl\t1\t50\t60.66253\r\n");

// Prints through the print hook into a PDF and hands back its text.
class PdfPrint {
public:
    explicit PdfPrint(SheetView &grid)
    {
        grid.setPrintDialogHook([this](QPrinter &printer) {
            ++m_dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath());
            return true;
        });
    }

    int dialogs() const { return m_dialogs; }

    QString text() const
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            qFatal("pdftotext is missing: scripts/install-deps.sh installs poppler-utils");
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"), pdfPath(), QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    QString pdfPath() const { return m_folder.filePath(QStringLiteral("grid.pdf")); }

    QTemporaryDir m_folder;
    int m_dialogs = 0;
};

bool clipboardIsEmpty()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return !data || data->formats().isEmpty();
}

} // namespace

class GridMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void rightButtonOpensTheMenu_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << int(Qt::RightButton) << true;
        QTest::newRow("left") << int(Qt::LeftButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    }

    void rightButtonOpensTheMenu()
    {
        QFETCH(int, button);
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        auto *grid = form.control<SheetView>("F1R");
        QTest::mousePress(grid->viewport(), Qt::MouseButton(button), {}, QPoint(30, 30));
        auto *menu = form.control<QMenu>("mnuPopUp");
        QTEST(menu->isVisible(), "opens");
        QStringList items;
        for (QAction *action : menu->actions())
            items << action->objectName() + QLatin1Char('=') + action->text();
        QCOMPARE(items, (QStringList{"mnuCopy=Copy", "mnuPrint=Print", "mnuClear=Clear", "mnuTables=Tables\u2026"}));
        menu->hide();
    }

    void contextMenuKeyOpensTheMenu()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        QTest::keyClick(form.control("F1R"), Qt::Key_Menu);
        QVERIFY(form.control<QMenu>("mnuPopUp")->isVisible());
        form.control<QMenu>("mnuPopUp")->hide();
    }

    void copyOnAnEmptyGridEmptiesTheClipboard()
    {
        FormFixture form;
        form.control<QAction>("mnuCopy")->trigger();
        QVERIFY(clipboardIsEmpty());
    }

    void copyTakesTheWholeTable()
    {
        FormFixture form;
        solveInGrid(form, QStringLiteral("NaCl"));
        form.control<QAction>("mnuCopy")->trigger();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), kNaClCopy);
        QVERIFY(copied->html().startsWith(QStringLiteral("<table><tr><td>Compound</td><td></td><td>NaCl</td>")));
        auto *grid = form.control<SheetView>("F1R");
        QCOMPARE(grid->sheet().selection(), (QelCnv::GridRange{1, 1, 1, 1}));
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{grid->model()->index(0, 0)});
    }

    void ctrlCCopiesTheUsersSelection()
    {
        FormFixture form;
        solveInGrid(form, QStringLiteral("NaCl"));
        auto *grid = form.control<SheetView>("F1R");
        const auto cellCentre = [grid](int row, int column) {
            return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
        };
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(4, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(5, 2));
        QCOMPARE(grid->sheet().selection(), (QelCnv::GridRange{4, 1, 5, 2}));
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Na\t1\r\nCl\t1\r\n"));
    }

    void copyRefusesATextPastTheLimitAndSaysWhy_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+C") << false;
        QTest::newRow("menu") << true;
    }

    void copyRefusesATextPastTheLimitAndSaysWhy()
    {
        QFETCH(bool, byMenu);
        FormFixture form;
        solveInGrid(form, QStringLiteral("NaCl"));
        auto *grid = form.control<SheetView>("F1R");
        grid->setCopyLimit(kNaClCopy.size() - 1);
        grid->sheet().GridSelectRange(1, 1, 5, 4);
        if (byMenu)
            form.control<QAction>("mnuCopy")->trigger();
        else
            QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboardIsEmpty());
        QCOMPARE(
            form.control<QelCnv::StatusLabel>("lblStatus3")->status(),
            QStringLiteral("Not copied: the selection's text would pass %1 characters.").arg(kNaClCopy.size() - 1));
    }

    void clearEmptiesTheTableAndKeepsTheExtent()
    {
        FormFixture form;
        solveInGrid(form, QStringLiteral("NaCl"));
        form.control<QAction>("mnuClear")->trigger();
        const QelCnv::SheetModel &sheet = form.control<SheetView>("F1R")->sheet();
        QCOMPARE(sheet.GridLastRow(), 0);
        QCOMPARE(sheet.rowCount(), 5);
        QCOMPARE(sheet.columnCount(), 4);
        form.control<QAction>("mnuCopy")->trigger();
        QVERIFY(clipboardIsEmpty());
    }

    void printOnAnEmptyGridShowsNoDialog()
    {
        FormFixture form;
        PdfPrint print(*form.control<SheetView>("F1R"));
        form.control<QAction>("mnuPrint")->trigger();
        QCOMPARE(print.dialogs(), 0);
    }

    void printShowsTheTableWithEmptyPrintTexts()
    {
        FormFixture form;
        solveInGrid(form, QStringLiteral("CaCO3"));
        auto *grid = form.control<SheetView>("F1R");
        grid->setGridPrintText1(QStringLiteral("Old header"));
        PdfPrint print(*grid);
        form.control<QAction>("mnuPrint")->trigger();
        QCOMPARE(print.dialogs(), 1);
        const QString text = print.text();
        for (const char *shown : {"Molecular weight", "100.0869", "Oxides", "CaO", "56.0287"})
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        QVERIFY(!text.contains(QStringLiteral("Old header")));
        QVERIFY(grid->printTexts().header.isEmpty());
    }

    void printTextsAndPages()
    {
        SheetView grid;
        for (int row = 1; row <= 150; ++row)
            grid.sheet().setGridCellText(row, 1, QStringLiteral("row %1").arg(row));
        grid.setGridPrintText1(QStringLiteral("Page header"));
        grid.setGridPrintText2(QStringLiteral("Page footer"));
        grid.setGridPrintText3(QStringLiteral("Table title"));
        PdfPrint print(grid);
        grid.GridPrint(true);
        const QString text = print.text();
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() > 1, qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("Table title")), 1);
        for (const QString &page : pages) {
            QVERIFY(page.contains(QStringLiteral("Page header")));
            QVERIFY(page.contains(QStringLiteral("Page footer")));
        }
        QVERIFY(pages.first().contains(QStringLiteral("row 1\n")) || pages.first().contains(QStringLiteral("row 1 ")));
        QVERIFY(pages.last().contains(QStringLiteral("row 150")));
    }

private:
    static void solveInGrid(FormFixture &form, const QString &formula)
    {
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.SetData(formula);
        form.converter.Calculate();
    }
};

QTEST_MAIN(GridMenuTest)
#include "tst_grid_menu.moc"
