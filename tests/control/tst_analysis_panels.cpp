// The text and grid analysis panels, worked as a user works them.
#include "FormFixture.h"

#include "control/SheetView.h"
#include "formula/FormulaParser.h"

#include <QPlainTextEdit>

using QelCnv::SheetView;

namespace {

const QString kH2OReport =
    QStringLiteral("H2O\r\nNumber of atoms\r\nH=2\r\nO=1\r\nAtomic percentages\r\nH=66.66666\r\nO=33.33333\r\n"
                   "Weight percentages\r\nH=11.18944\r\nO=88.81056");

// The used range of a sheet as shown, a row a line, cells joined by "|".
QStringList shownRows(const QelCnv::SheetModel &sheet)
{
    QStringList rows;
    for (int row = 1; row <= sheet.GridLastRow(); ++row) {
        QStringList cells;
        for (int column = 1; column <= sheet.GridLastCol(); ++column)
            cells << sheet.GridCellText(row, column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class AnalysisPanelsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void textPanel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("report");
        QTest::newRow("H2O") << "H2O" << kH2OReport;
        QTest::newRow("a report again gives the same") << kH2OReport << kH2OReport;
        QTest::newRow("only the first line counts") << "H2O\r\nCaCO3" << kH2OReport;
        QTest::newRow("refused formula stays") << "Na+" << "Na+";
        QTest::newRow("refused formula drops the old report")
            << QString(kH2OReport).replace(0, 3, QStringLiteral("Na+")) << "Na+";
        QTest::newRow("empty first line")
            << "\r\nH2O" << "\r\nNumber of atoms\r\nAtomic percentages\r\nWeight percentages";
        QTest::newRow("no element") << "co" << "co\r\nNumber of atoms\r\nAtomic percentages\r\nWeight percentages";
    }
    // clang-format on

    void textPanel()
    {
        QFETCH(QString, typed);
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
        form.control<QPlainTextEdit>("txtOtp")->setPlainText(typed);
        QTest::mouseClick(form.control("cmdSolve1"), Qt::LeftButton);
        QTEST(form.converter.reportText(), "report");
        QCOMPARE(form.converter.ShowOutput(), true);
    }

    void enterSolvesAndShiftEnterBreaksTheLine()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
        auto *box = form.control<QPlainTextEdit>("txtOtp");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("H2O"));
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(box, QStringLiteral("note"));
        QCOMPARE(form.converter.reportText(), QStringLiteral("H2O\r\nnote"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(form.converter.reportText(), kH2OReport);
    }

    // clang-format off
    void gridPanel_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QSize>("shownExtent");
        const QStringList caco3 = {"Compound||CaCO3|||", "Molecular weight||100.0869|||",
                                   "Element|Atoms|At.%|Wt.%|Oxides|Wt.%", "C|1|20|12.0003|CO2|43.9713",
                                   "O|3|60|47.9565||", "Ca|1|20|40.0432|CaO|56.0287"};
        const QStringList nacl = {"Compound||NaCl|", "Molecular weight||58.4425|", "Element|Atoms|At.%|Wt.%",
                                  "Na|1|50|39.33747", "Cl|1|50|60.66253"};
        QTest::newRow("CaCO3 with oxides") << "" << "CaCO3" << caco3 << QSize(6, 6);
        QTest::newRow("NaCl without oxides") << "" << "NaCl" << nacl << QSize(4, 5);
        QTest::newRow("shorter table replaces the longer") << "CaCO3" << "NaCl" << nacl << QSize(4, 5);
        QTest::newRow("NaNO3 oxide rows") << "" << "NaNO3"
            << QStringList{"Compound||NaNO3|||", "Molecular weight||84.9947|||",
                           "Element|Atoms|At.%|Wt.%|Oxides|Wt.%", "N|1|20|16.4795|NO2|54.1275",
                           "O|3|60|56.472||", "Na|1|20|27.0485|Na2O|36.4605"}
            << QSize(6, 6);
        QTest::newRow("O2 headings only") << "" << "O2"
            << QStringList{"Compound||O2|||", "Molecular weight||31.9988|||",
                           "Element|Atoms|At.%|Wt.%|Oxides|Wt.%", "O|2|100|100||"}
            << QSize(6, 4);
        QTest::newRow("Os tries oxides") << "" << "Os"
            << QStringList{"Compound||Os|||", "Molecular weight||190.23|||",
                           "Element|Atoms|At.%|Wt.%|Oxides|Wt.%", "Os|1|100|100|OsO2|116.8211"}
            << QSize(6, 4);
        QTest::newRow("co can not be solved, extent stays")
            << "CaCO3" << "co" << QStringList{"Compound||co", "||Can not be solved"} << QSize(6, 6);
    }
    // clang-format on

    void gridPanel()
    {
        QFETCH(QString, previous);
        QFETCH(QString, formula);
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        QLineEdit *formulaBox = form.lineEdit("txtC3");
        for (const QString &typed : {previous, formula}) {
            formulaBox->clear();
            QTest::keyClicks(formulaBox, typed);
            QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        }
        const QelCnv::SheetModel &sheet = form.control<SheetView>("F1R")->sheet();
        QTEST(shownRows(sheet), "table");
        QTEST(QSize(sheet.GridMaxCol(), sheet.GridMaxRow()), "shownExtent");
        QCOMPARE(form.converter.ShowOutput(), false);
    }

    // One "Solve" reads its formula once: the table, the oxides and the status
    // line's findings come from the same reading. The element-to-oxide
    // factors are worked out at their first use and kept.
    void gridSolveReadsTheFormulaOnce_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("firstSolveAtMost");
        QTest::newRow("CaCO3, oxide section") << "CaCO3" << 1 + 2 * 2;
        QTest::newRow("NaCl, elements only") << "NaCl" << 1;
        QTest::newRow("hydrate") << "CuSO4*5H2O" << 1 + 2 * 3;
        QTest::newRow("with findings") << "Xx2O Fe" << 1 + 2;
        QTest::newRow("refused") << "SO4-2" << 1;
    }
    void gridSolveReadsTheFormulaOnce()
    {
        QFETCH(QString, formula);
        QFETCH(int, firstSolveAtMost);
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.lineEdit("txtC3")->setText(formula);
        const quint64 before = QelCnv::FormulaParser::parsesOnThisThread();
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        const quint64 first = QelCnv::FormulaParser::parsesOnThisThread();
        QVERIFY(first - before >= 1 && first - before <= quint64(firstSolveAtMost));
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        QCOMPARE(QelCnv::FormulaParser::parsesOnThisThread() - first, quint64(1));
    }

    void enterInTheFormulaBoxSolves()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        QTest::keyClicks(form.lineEdit("txtC3"), QStringLiteral("NaCl"));
        QTest::keyClick(form.lineEdit("txtC3"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form.control<SheetView>("F1R")->sheet().GridCellText(4, 1), QStringLiteral("Na"));
    }

    void gridUnderDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.SetData(QStringLiteral("CaCO3"));
        form.converter.Calculate();
        const QelCnv::SheetModel &sheet = form.control<SheetView>("F1R")->sheet();
        QCOMPARE(sheet.GridCellText(2, 3), QStringLiteral("100,0869"));
        QCOMPARE(sheet.GridCellText(4, 4), QStringLiteral("12,0003"));
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(AnalysisPanelsTest)
#include "tst_analysis_panels.moc"
