// The choice of atomic weights and oxides on the control: its members and
// properties, the "Tables…" dialog of the grid menu, and the status lines.
#include "FormFixture.h"

#include "control/SheetView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString status(const FormFixture &form, const char *name) { return form.control<QLabel>(name)->toolTip(); }

QDialog *openTables(FormFixture &form)
{
    form.control<QAction>("mnuTables")->trigger();
    QCoreApplication::processEvents();
    return form.control<QDialog>("dlgTables");
}

void setOxideCell(QDialog &dialog, const QString &symbol, const QString &oxide)
{
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblOxides"));
    const QList<QTableWidgetItem *> found = table->findItems(symbol, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    table->item(found.first()->row(), 1)->setText(oxide);
}

void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The oxides column of the results table, row by row.
QStringList oxideColumn(const FormFixture &form)
{
    const auto &sheet = form.control<QelCnv::SheetView>("F1R")->sheet();
    QStringList oxides;
    for (int row = 4; row <= sheet.GridLastRow(); ++row)
        oxides.append(sheet.GridCellText(row, 5));
    return oxides;
}

// The 2021 weights and sulfur as SO3, chosen in the dialog and applied with OK.
void chooseTables(FormFixture &form)
{
    QDialog *dialog = openTables(form);
    auto *weights = dialog->findChild<QComboBox *>(QStringLiteral("cboWeights"));
    weights->setCurrentIndex(weights->findData(QStringLiteral("2021")));
    setOxideCell(*dialog, QStringLiteral("S"), QStringLiteral("SO3"));
    press(*dialog, QDialogButtonBox::Ok);
}

// Each panel solved once: 10 % Fe as ppm Fe2O3, and the text and grid analyses of blue vitriol.
void solveEveryPanel(FormFixture &form)
{
    form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
    form.lineEdit("txtCIn")->setText(QStringLiteral("10"));
    form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
    form.comboBox("cmbUnitOut")->setCurrentText(QStringLiteral("ppm"));
    QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
    form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
    form.control<QPlainTextEdit>("txtOtp")->setPlainText(QStringLiteral("CuSO4*5H2O"));
    QTest::mouseClick(form.control("cmdSolve1"), Qt::LeftButton);
    form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
    form.lineEdit("txtC3")->setText(QStringLiteral("CuSO4*5H2O"));
    QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
}

// A right-click as the window system reports it, on `widget` at its centre.
void rightClick(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &request);
}

} // namespace

class TablesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void statusLinesNameTheWeightTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("analysisStatus");
        QTest::addColumn<QString>("conversionStatus");
        QTest::newRow("built-in") << "built-in" << "M = 18.0152 g/mol" << "";
        QTest::newRow("2021") << "2021" << "M = 18.015 g/mol (2021 atomic weights)" << "2021 atomic weights";
    }
    // clang-format on

    void statusLinesNameTheWeightTable()
    {
        QFETCH(QString, table);
        FormFixture form;
        form.converter.setAtomicWeightTable(table);
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.lineEdit("txtCIn")->setText(QStringLiteral("10"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
        QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
        QTEST(status(form, "lblStatus1"), "conversionStatus");
        form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
        form.control<QPlainTextEdit>("txtOtp")->setPlainText(QStringLiteral("H2O"));
        QTest::mouseClick(form.control("cmdSolve1"), Qt::LeftButton);
        QTEST(status(form, "lblStatus2"), "analysisStatus");
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.SetData(QStringLiteral("H2O"));
        form.converter.Calculate();
        QTEST(status(form, "lblStatus3"), "analysisStatus");
    }

    void gridShowsTheChosenOxides()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.SetOxide(QStringLiteral("S"), QStringLiteral("SO3"));
        form.converter.SetData(QStringLiteral("CuSO4*5H2O"));
        form.converter.Calculate();
        QVERIFY2(oxideColumn(form).contains(QStringLiteral("SO3")), qPrintable(oxideColumn(form).join(u'|')));
        form.converter.ResetOxides();
        form.converter.SetData(QStringLiteral("CuSO4*5H2O"));
        form.converter.Calculate();
        QVERIFY(oxideColumn(form).contains(QStringLiteral("SO")));
    }

    // A refused write by name leaves a warning and the value as it was.
    void writesByNameRefuseWithAWarning()
    {
        FormFixture form;
        QVERIFY(form.converter.setProperty("AtomicWeightTable", QStringLiteral("2021")));
        QCOMPARE(form.converter.AtomicWeightTable(), QStringLiteral("2021"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("AtomicWeightTable not written")));
        form.converter.setProperty("AtomicWeightTable", QStringLiteral("2019"));
        QCOMPARE(form.converter.property("AtomicWeightTable").toString(), QStringLiteral("2021"));

        form.converter.setProperty("Oxides", QVariantMap{{QStringLiteral("S"), QStringLiteral("SO3")}});
        QCOMPARE(form.converter.Oxide(QStringLiteral("S")), QStringLiteral("SO3"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Oxides not written: .*SiO2")));
        form.converter.setProperty(
            "Oxides",
            QVariantMap{{QStringLiteral("Fe"), QStringLiteral("FeO")}, {QStringLiteral("S"), QStringLiteral("SiO2")}});
        QCOMPARE(form.converter.Oxide(QStringLiteral("Fe")), QStringLiteral("Fe2O3"));
        QCOMPARE(form.converter.property("Oxides").toMap().value(QStringLiteral("S")), QVariant(QStringLiteral("SO3")));

        // By name, a refused oxide warns instead of throwing.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("SetOxide not written: Oxygen takes no oxide")));
        QVERIFY(QMetaObject::invokeMethod(&form.converter, "SetOxide", Q_ARG(QString, QStringLiteral("O")),
                                          Q_ARG(QString, QStringLiteral("O2"))));
        QString oxide;
        QVERIFY(QMetaObject::invokeMethod(&form.converter, "Oxide", Q_RETURN_ARG(QString, oxide),
                                          Q_ARG(QString, QStringLiteral("Xx"))));
        QCOMPARE(oxide, QString());
    }

    void dialogAppliesTheChoice()
    {
        FormFixture form;
        QDialog *dialog = openTables(form);
        auto *weights = dialog->findChild<QComboBox *>(QStringLiteral("cboWeights"));
        weights->setCurrentIndex(weights->findData(QStringLiteral("2021")));
        setOxideCell(*dialog, QStringLiteral("S"), QStringLiteral("SO3"));
        setOxideCell(*dialog, QStringLiteral("Fe"), QStringLiteral("FeO"));
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(form.converter.AtomicWeightTable(), QStringLiteral("2021"));
        QCOMPARE(form.converter.Oxide(QStringLiteral("S")), QStringLiteral("SO3"));
        QCOMPARE(form.converter.Oxide(QStringLiteral("Fe")), QStringLiteral("FeO"));
        QCOMPARE(form.converter.Oxide(QStringLiteral("Ca")), QStringLiteral("CaO"));
    }

    // A refused oxide is named in the dialog, which stays open; nothing changes.
    void dialogRefusesABadOxide()
    {
        FormFixture form;
        QDialog *dialog = openTables(form);
        setOxideCell(*dialog, QStringLiteral("S"), QStringLiteral("SO3"));
        setOxideCell(*dialog, QStringLiteral("Fe"), QStringLiteral("SiO2"));
        press(*dialog, QDialogButtonBox::Ok);
        QVERIFY(dialog->isVisible());
        QVERIFY(
            dialog->findChild<QLabel *>(QStringLiteral("lblTablesStatus"))->text().contains(QStringLiteral("SiO2")));
        QCOMPARE(form.converter.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
        press(*dialog, QDialogButtonBox::Cancel);
        QCOMPARE(form.converter.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
    }

    // A refused oxide of 40,000 characters is named by its first 60 and its length.
    void dialogRefusesALongOxideBriefly()
    {
        FormFixture form;
        QDialog *dialog = openTables(form);
        const QString oxide = QStringLiteral("Fe2O3") + QString(39995, QLatin1Char('x'));
        setOxideCell(*dialog, QStringLiteral("Fe"), oxide);
        press(*dialog, QDialogButtonBox::Ok);
        QVERIFY(dialog->isVisible());
        const QString shown = dialog->findChild<QLabel *>(QStringLiteral("lblTablesStatus"))->text();
        QVERIFY2(shown.startsWith(QLatin1Char('"') + oxide.left(60) + QChar(0x2026)
                                  + QStringLiteral("\" (40000 characters)")),
                 qPrintable(shown.left(200)));
        QVERIFY2(shown.size() < 400, qPrintable(QString::number(shown.size())));
        press(*dialog, QDialogButtonBox::Cancel);
    }

    // OK solves again what each panel shows: every number on screen follows the
    // tables without "Solve"; the mode and the host's report switch stay.
    void okSolvesTheShownPanelsAgain()
    {
        FormFixture form;
        solveEveryPanel(form);
        QCOMPARE(form.lineEdit("txtCOut")->text(), QStringLiteral("142974.5"));
        const QString reportBefore = form.control<QPlainTextEdit>("txtOtp")->toPlainText();
        QVERIFY(reportBefore.contains(QStringLiteral("H=4.036676")));
        QVERIFY(oxideColumn(form).contains(QStringLiteral("SO")));
        form.converter.setShowOutput(true);
        chooseTables(form);
        QCOMPARE(form.converter.Mode(), qint16(3));
        QCOMPARE(form.converter.ShowOutput(), true);
        QCOMPARE(form.lineEdit("txtCOut")->text(), QStringLiteral("142973.4"));
        QVERIFY(status(form, "lblStatus1").endsWith(QStringLiteral("(2021 atomic weights)")));
        const QString report = form.control<QPlainTextEdit>("txtOtp")->toPlainText();
        QVERIFY2(report.contains(QStringLiteral("H=4.037216")), qPrintable(report));
        QCOMPARE(report.section(QLatin1Char('\n'), 0, 0), reportBefore.section(QLatin1Char('\n'), 0, 0));
        QCOMPARE(status(form, "lblStatus2"), QStringLiteral("M = 249.677 g/mol (2021 atomic weights)"));
        QVERIFY2(oxideColumn(form).contains(QStringLiteral("SO3")), qPrintable(oxideColumn(form).join(u'|')));
        QCOMPARE(status(form, "lblStatus3"), QStringLiteral("M = 249.677 g/mol (2021 atomic weights)"));
    }

    // Panels that show nothing stay empty: a grid emptied by "Clear", a panel never solved.
    void okLeavesEmptyPanelsEmpty()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.lineEdit("txtC3")->setText(QStringLiteral("CaCO3"));
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        form.control<QAction>("mnuClear")->trigger();
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
        chooseTables(form);
        QCOMPARE(form.control<QelCnv::SheetView>("F1R")->sheet().GridLastRow(), 0);
        QCOMPARE(status(form, "lblStatus3"), QString());
        QCOMPARE(form.lineEdit("txtCOut")->text(), QString());
        QCOMPARE(status(form, "lblStatus1"), QString());
        QCOMPARE(form.control<QPlainTextEdit>("txtOtp")->toPlainText(), QString());
    }

    void cancelSolvesNothing()
    {
        FormFixture form;
        solveEveryPanel(form);
        QDialog *dialog = openTables(form);
        auto *weights = dialog->findChild<QComboBox *>(QStringLiteral("cboWeights"));
        weights->setCurrentIndex(weights->findData(QStringLiteral("2021")));
        form.lineEdit("txtCIn")->setText(QStringLiteral("20"));
        press(*dialog, QDialogButtonBox::Cancel);
        QCOMPARE(form.lineEdit("txtCOut")->text(), QStringLiteral("142974.5"));
    }

    // "Tables…" from the context menus of the converter and the text panel: at the
    // end of a text box's own edit menu, alone elsewhere on the panel.
    void tablesFromThePanelMenus_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("editMenu");
        QTest::newRow("converter panel") << qint16(1) << "Frame1" << false;
        QTest::newRow("converter heading") << qint16(1) << "Label2" << false;
        QTest::newRow("converter compound box") << qint16(1) << "txtCompIn" << true;
        QTest::newRow("converter result box") << qint16(1) << "txtCOut" << true;
        QTest::newRow("converter unit list") << qint16(1) << "cmbUnitOut" << true;
        QTest::newRow("text panel") << qint16(2) << "Frame2" << false;
        QTest::newRow("text panel button") << qint16(2) << "cmdSolve1" << false;
        QTest::newRow("text box") << qint16(2) << "txtOtp" << true;
    }

    void tablesFromThePanelMenus()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, target);
        QFETCH(bool, editMenu);
        FormFixture form;
        form.converter.setMode(mode);
        QWidget *widget = form.control(qPrintable(target));
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            widget = combo->lineEdit();
        if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
            widget = box->viewport();
        rightClick(widget);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.last()->objectName(), QStringLiteral("mnuTables"));
        QCOMPARE(items.last()->text(), QStringLiteral("Tables\u2026"));
        QCOMPARE(items.size() > 1, editMenu);
        items.last()->trigger();
        menu->close();
        QCoreApplication::processEvents();
        QDialog *dialog = form.control<QDialog>("dlgTables");
        QVERIFY(dialog->isVisible());
        press(*dialog, QDialogButtonBox::Cancel);
    }

    void dialogResetsTheOxides()
    {
        FormFixture form;
        form.converter.SetOxide(QStringLiteral("Cl"), QStringLiteral("Cl2O7"));
        form.converter.SetOxide(QStringLiteral("S"), QStringLiteral("SO3"));
        QDialog *dialog = openTables(form);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdResetOxides")), Qt::LeftButton);
        setOxideCell(*dialog, QStringLiteral("Fe"), QStringLiteral("FeO"));
        press(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(form.converter.Oxide(QStringLiteral("Cl")), QString());
        QCOMPARE(form.converter.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
        QCOMPARE(form.converter.Oxide(QStringLiteral("Fe")), QStringLiteral("FeO"));
    }
};

QTEST_MAIN(TablesTest)
#include "tst_tables.moc"
