// A grid range as clipboard text: tab-separated rows ended by CR LF, and an HTML table.
#include "grid/GridClipboard.h"
#include "grid/SheetModel.h"

#include <QelCnv/Error.h>

#include <QtTest>

using namespace QelCnv;

class GridClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void tabSeparatedRows_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("copied");
        QTest::newRow("plain text") << "CaO" << "CaO";
        QTest::newRow("tab is quoted") << "a\tb" << "\"a\tb\"";
        QTest::newRow("line break is quoted") << "a\r\nb" << "\"a\r\nb\"";
        QTest::newRow("quote is doubled") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    }
    // clang-format on

    void tabSeparatedRows()
    {
        QFETCH(QString, cell);
        QFETCH(QString, copied);
        SheetModel sheet;
        sheet.setGridCellText(1, 1, cell);
        sheet.setGridCellNumber(1, 3, 2.5);
        sheet.setGridCellText(2, 2, QStringLiteral("x"));
        QCOMPARE(rangeAsTabSeparated(sheet, {1, 1, 2, 3}), copied + QStringLiteral("\t\t2.5\r\n\tx\t\r\n"));
    }

    void htmlTableIsEscaped()
    {
        SheetModel sheet;
        sheet.setGridCellText(1, 1, QStringLiteral("<a & \"b\">"));
        sheet.setGridCellNumber(1, 2, 3);
        QCOMPARE(rangeAsHtmlTable(sheet, {1, 1, 1, 2}),
                 QStringLiteral("<table><tr><td>&lt;a &amp; &quot;b&quot;&gt;</td><td>3</td></tr></table>"));
    }

    void copiesUpToTheLimit_data()
    {
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<bool>("copied");
        // "Fe\r\n" is 4 characters, the HTML table 35.
        QTest::newRow("both forms fit") << qsizetype(35) << true;
        QTest::newRow("table one over") << qsizetype(34) << false;
        QTest::newRow("text one over") << qsizetype(3) << false;
        QTest::newRow("nothing allowed") << qsizetype(0) << false;
    }

    void copiesUpToTheLimit()
    {
        QFETCH(qsizetype, limit);
        QFETCH(bool, copied);
        SheetModel sheet;
        sheet.setGridCellText(1, 1, QStringLiteral("Fe"));
        try {
            QCOMPARE(rangeMimeData(sheet, {1, 1, 1, 1}, limit)->text(), QStringLiteral("Fe\r\n"));
            QVERIFY(copied);
        } catch (const Error &error) {
            QVERIFY(!copied);
            QCOMPARE(error.code(), Error::Code::Overflow);
        }
    }

    void mimeDataHoldsBothForms()
    {
        SheetModel sheet;
        sheet.setGridCellText(1, 1, QStringLiteral("Fe"));
        const auto data = rangeMimeData(sheet, {1, 1, 1, 1});
        QCOMPARE(data->text(), QStringLiteral("Fe\r\n"));
        QVERIFY(data->html().contains(QStringLiteral("<td>Fe</td>")));
    }
};

QTEST_GUILESS_MAIN(GridClipboardTest)
#include "tst_grid_clipboard.moc"
