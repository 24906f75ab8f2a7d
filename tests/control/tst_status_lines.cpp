// The panels' status lines: why an answer fails or is doubtful, the offending text selected.
#include "FormFixture.h"

#include "control/ConverterForm.h"
#include "control/SheetView.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The whole status text: the tool tip holds it even when the line shows it cut short.
QString status(const FormFixture &form, const char *name) { return form.control<QLabel>(name)->toolTip(); }

const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

class StatusLinesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void converter_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("compIn");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("compOut");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("selectedBox");
        QTest::addColumn<QString>("selected");
        const QLocale c = QLocale::c();
        QTest::newRow("sound") << c << "Fe" << "10" << "Fe2O3" << "14.2974" << "" << "" << "";
        QTest::newRow("no common element") << c << "Fe2O3" << "10" << "SiO2" << "0"
            << "\"Fe2O3\" and \"SiO2\" share no element but oxygen, which does not link two compounds; nothing can "
               "be converted." << "" << "";
        QTest::newRow("comma under a point locale") << c << "Fe" << "12,5" << "Fe2O3" << "0"
            << "\"12,5\" is not a number here: the decimal separator is \".\"." << "txtCIn" << "12,5";
        QTest::newRow("comma under a comma locale") << kGerman << "Fe" << "12,5" << "Fe2O3" << "17,8718" << ""
                                                    << "" << "";
        QTest::newRow("refused formula") << c << "Fe+" << "10" << "Fe2O3" << "0"
            << "\"+\" is not allowed in a formula: charges and signed numbers cannot be analysed." << "txtCompIn"
            << "+";
        QTest::newRow("unknown symbol in the output") << c << "Fe" << "10" << "Fe2O3Xx" << "14.2974"
            << "\"Xx\" is not an element symbol; it is left out of the analysis." << "txtCompOut" << "Xx";
        QTest::newRow("fraction under a comma locale") << kGerman << "Fe0.95O" << "10" << "Fe" << "7,683" << ""
                                                       << "" << "";
    }

    void converter()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, compIn);
        QFETCH(QString, value);
        QFETCH(QString, compOut);
        QFETCH(QString, selectedBox);
        QLocale::setDefault(locale);
        FormFixture form;
        form.lineEdit("txtCompIn")->setText(compIn);
        form.lineEdit("txtCIn")->setText(value);
        form.lineEdit("txtCompOut")->setText(compOut);
        QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
        QTEST(form.lineEdit("txtCOut")->text(), "result");
        QTEST(status(form, "lblStatus1"), "status");
        if (!selectedBox.isEmpty())
            QTEST(form.lineEdit(qPrintable(selectedBox))->selectedText(), "selected");
    }

    void textPanel_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("selected");
        const QLocale c = QLocale::c();
        QTest::newRow("sound") << c << "CuSO4*5H2O" << "M = 249.6856 g/mol" << "";
        QTest::newRow("sound, regional digits") << kGerman << "CuSO4*5H2O" << "M = 249,6856 g/mol" << "";
        QTest::newRow("alternatives") << c << "(Mg,Fe)2SiO4"
            << "\"(Mg,Fe)\" lists alternatives, so the formula stands for 2 compounds, such as \"(Mg)2SiO4\" and "
               "\"(Fe)2SiO4\"; analyse one of them." << "(Mg,Fe)";
        QTest::newRow("bracket without partner") << c << "H2O)" << "\")\" has no opening bracket before it." << ")";
        QTest::newRow("doubtful, with a report") << c << "Xx2O"
            << "\"Xx\" is not an element symbol; it is left out of the analysis." << "";
    }

    void textPanel()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QLocale::setDefault(locale);
        FormFixture form;
        form.converter.setMode(2);
        auto *txtOtp = form.control<QPlainTextEdit>("txtOtp");
        txtOtp->setPlainText(typed);
        QTest::mouseClick(form.control("cmdSolve1"), Qt::LeftButton);
        QTEST(status(form, "lblStatus2"), "status");
        QTEST(txtOtp->textCursor().selectedText(), "selected");
    }

    void gridPanel_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("cell23");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("selected");
        const QLocale c = QLocale::c();
        QTest::newRow("sound") << c << "CaCO3" << "100.0869" << "M = 100.0869 g/mol" << "";
        QTest::newRow("fraction under a comma locale") << kGerman << "Fe0.95O" << "69,05215" << "M = 69,05215 g/mol"
                                                       << "";
        QTest::newRow("no element") << c << "co" << "Can not be solved" << "No element was found in \"co\"." << "";
        QTest::newRow("leading number") << c << "2H2O" << "18.0152"
            << "The leading \"2\" is ignored: a formula counts one formula unit, so \"2H2O\" is read as \"H2O\"."
            << "2";
        QTest::newRow("too long") << c << QString(40000, QLatin1Char('H')) << "Can not be solved"
                                  << "The formula has 40000 characters; at most 32767 can be analysed." << "";
    }

    void gridPanel()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, formula);
        QLocale::setDefault(locale);
        FormFixture form;
        form.converter.setMode(3);
        form.lineEdit("txtC3")->setText(formula);
        QCOMPARE(form.lineEdit("txtC3")->text().size(), formula.size());
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        QTEST(form.control<QelCnv::SheetView>("F1R")->sheet().GridCellText(2, 3), "cell23");
        QTEST(status(form, "lblStatus3"), "status");
        QTEST(form.lineEdit("txtC3")->selectedText(), "selected");
    }

    // The lines follow their panels and leave every specified control where it is.
    void placesFollowThePanels()
    {
        FormFixture form;
        for (const QSize size : {form.converter.size(), QSize(900, 700)}) {
            form.converter.resize(size);
            const QRect line1 = form.control("lblStatus1")->geometry();
            const QRect solve = form.control("cmdSolve")->geometry();
            QVERIFY(line1.top() >= solve.bottom());
            QVERIFY(line1.bottom() <= form.control("Frame1")->height());
            const QRect line2 = form.control("lblStatus2")->geometry();
            const QRect solve1 = form.control("cmdSolve1")->geometry();
            QCOMPARE(line2.left(), solve1.left());
            QCOMPARE(line2.width(), solve1.width());
            QVERIFY(line2.top() > solve1.bottom());
            const QRect line3 = form.control("lblStatus3")->geometry();
            QVERIFY(line3.bottom() < form.control("txtC3")->geometry().top());
            QCOMPARE(line3.left(), form.control("txtC3")->geometry().left());
            QCOMPARE(line3.right(), form.control("Frame3")->width() - 1 - line3.left());
        }
    }

    // A text too long for its line is cut short with "…"; the tool tip keeps it whole.
    void longTextIsElided()
    {
        FormFixture form;
        form.converter.setMode(3);
        form.lineEdit("txtC3")->setText(QStringLiteral("(Mg,Fe,Ca,Mn,Ni,Co)2SiO4"));
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        auto *line = form.control<QLabel>("lblStatus3");
        QVERIFY(line->toolTip().startsWith(QStringLiteral("\"(Mg,Fe,Ca,Mn,Ni,Co)\" lists alternatives")));
        QVERIFY(line->text().endsWith(QChar(0x2026)));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
    }

    // A failure of SetData or Calculate called by name shows in the current mode's panel.
    void failureShownInTheCurrentPanel_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("line");
        QTest::newRow("converter") << qint16(1) << "lblStatus1";
        QTest::newRow("text analysis") << qint16(2) << "lblStatus2";
        QTest::newRow("grid analysis") << qint16(3) << "lblStatus3";
        QTest::newRow("mode 7 shows the grid panel") << qint16(7) << "lblStatus3";
    }
    void failureShownInTheCurrentPanel()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, line);
        QWidget control;
        QelCnv::ConverterForm form(control);
        form.setMode(mode);
        form.showFailure(QStringLiteral("Overflow"));
        for (const char *name : {"lblStatus1", "lblStatus2", "lblStatus3"}) {
            const QString shown = control.findChild<QLabel *>(QLatin1String(name))->toolTip();
            QCOMPARE(shown, QLatin1String(name) == line ? QStringLiteral("Overflow") : QString());
        }
    }
};

QTEST_MAIN(StatusLinesTest)
#include "tst_status_lines.moc"
