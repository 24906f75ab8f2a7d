// SetData, Calculate and Copy drive the panel of the current mode, on the real clipboard.
#include "FormFixture.h"

#include "control/SheetView.h"

#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

bool clipboardIsEmpty()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return !data || data->formats().isEmpty();
}

} // namespace

class AutomationMethodsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // clang-format off
    void eachModeCopiesItsPanel_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<bool>("html");
        QTest::newRow("converter copies the value") << qint16(1) << "Fe" << "14.2974" << false;
        QTest::newRow("text panel copies the report") << qint16(2) << "H2O"
            << "H2O\r\nNumber of atoms\r\nH=2\r\nO=1\r\nAtomic percentages\r\nH=66.66666\r\nO=33.33333\r\n"
               "Weight percentages\r\nH=11.18944\r\nO=88.81056"
            << false;
        QTest::newRow("grid copies rows 1 to 6, columns 1 to 6") << qint16(3) << "CaCO3"
            << "Compound\t\tCaCO3\t\t\t\r\nMolecular weight\t\t100.0869\t\t\t\r\n"
               "Element\tAtoms\tAt.%\tWt.%\tOxides\tWt.%\r\nC\t1\t20\t12.0003\tCO2\t43.9713\r\n"
               "O\t3\t60\t47.9565\t\t\r\nCa\t1\t20\t40.0432\tCaO\t56.0287\r\n"
            << true;
    }
    // clang-format on

    void eachModeCopiesItsPanel()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, formula);
        QFETCH(bool, html);
        FormFixture form;
        form.lineEdit("txtCIn")->setText(QStringLiteral("10"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
        form.converter.setMode(mode);
        form.converter.SetData(formula);
        form.converter.Calculate();
        form.converter.Copy();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QTEST(copied->text(), "copied");
        QCOMPARE(copied->hasHtml(), html);
    }

    void setDataWritesTheCurrentPanelsFormulaBox()
    {
        FormFixture form;
        auto *report = form.control<QPlainTextEdit>("txtOtp");
        report->setPlainText(QStringLiteral("old\nreport"));
        form.converter.SetData(QStringLiteral("Fe"));
        form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
        form.converter.SetData(QStringLiteral("H2O"));
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.SetData(QStringLiteral("CaCO3"));
        QCOMPARE(form.lineEdit("txtCompIn")->text(), QStringLiteral("Fe"));
        QCOMPARE(report->toPlainText(), QStringLiteral("H2O"));
        QCOMPARE(form.lineEdit("txtC3")->text(), QStringLiteral("CaCO3"));
        QCOMPARE(form.lineEdit("txtCompOut")->text(), QString());
    }

    void copyOfAnEmptyGridLeavesTheClipboardEmpty()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.Copy();
        QVERIFY(clipboardIsEmpty());
    }

    void otherModesDoNothingButCopyTheGrid_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::newRow("0") << qint16(0);
        QTest::newRow("7") << qint16(7);
    }

    void otherModesDoNothingButCopyTheGrid()
    {
        QFETCH(qint16, mode);
        FormFixture form;
        form.converter.setMode(mode);
        form.converter.SetData(QStringLiteral("NaCl"));
        form.converter.Calculate();
        QCOMPARE(form.lineEdit("txtC3")->text(), QString());
        form.converter.Copy();
        QVERIFY(clipboardIsEmpty());

        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.SetData(QStringLiteral("NaCl"));
        form.converter.Calculate();
        form.converter.setMode(mode);
        form.converter.Copy();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Compound\t\tNaCl")));
    }
};

QTEST_MAIN(AutomationMethodsTest)
#include "tst_automation_methods.moc"
