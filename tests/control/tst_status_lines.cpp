// The panels' status lines: why an answer fails or is doubtful, the offending text selected.
#include "FormFixture.h"

#include "control/ConverterForm.h"
#include "control/ResizeLayout.h"
#include "control/SheetView.h"

#include <QAction>
#include <QGroupBox>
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

    // clang-format off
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
        QTest::newRow("no common element") << c << "Fe2O3" << "10" << "SiO2" << ""
            << "\"Fe2O3\" and \"SiO2\" share no element but oxygen, which does not link two compounds; nothing can "
               "be converted." << "" << "";
        QTest::newRow("comma under a point locale") << c << "Fe" << "12,5" << "Fe2O3" << ""
            << "\"12,5\" is not a number here: the decimal separator is \".\"." << "txtCIn" << "12,5";
        QTest::newRow("comma under a comma locale") << kGerman << "Fe" << "12,5" << "Fe2O3" << "17,8718" << ""
                                                    << "" << "";
        QTest::newRow("refused formula") << c << "Fe+" << "10" << "Fe2O3" << ""
            << "\"+\" is not allowed in a formula: charges and signed numbers cannot be analysed." << "txtCompIn"
            << "+";
        QTest::newRow("unknown symbol in the output") << c << "Fe" << "10" << "Fe2O3Xx" << "14.2974"
            << "\"Xx\" is not an element symbol; it is left out of the analysis." << "txtCompOut" << "Xx";
        QTest::newRow("fraction under a comma locale") << kGerman << "Fe0.95O" << "10" << "Fe" << "7,683" << ""
                                                       << "" << "";
        QTest::newRow("unknown symbol before a total mark") << c << "XxFeOT" << "10" << "Fe2O3" << "11.1135"
            << "\"Xx\" is not an element symbol; it is left out of the analysis." << "txtCompIn" << "Xx";
    }
    // clang-format on

    // A span in a unit list lies behind the formula as the conversion read it, total mark left out.
    void unitSpanBehindATotalMark()
    {
        FormFixture form;
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.lineEdit("txtCIn")->setText(QStringLiteral("10"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3T"));
        form.comboBox("cmbUnitOut")->setEditText(QStringLiteral("pct"));
        QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
        QCOMPARE(status(form, "lblStatus1"),
                 QStringLiteral("\"pct\" is not a unit (\"%\", \"ppm\", \"ppb\" or \"g/l\"); percent is used."));
        QCOMPARE(form.comboBox("cmbUnitOut")->lineEdit()->selectedText(), QStringLiteral("pct"));
        QCOMPARE(form.lineEdit("txtCOut")->text(), QStringLiteral("14.2974"));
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

    // clang-format off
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
    // clang-format on

    void textPanel()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QLocale::setDefault(locale);
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
        auto *txtOtp = form.control<QPlainTextEdit>("txtOtp");
        txtOtp->setPlainText(typed);
        QTest::mouseClick(form.control("cmdSolve1"), Qt::LeftButton);
        QTEST(status(form, "lblStatus2"), "status");
        QTEST(txtOtp->textCursor().selectedText(), "selected");
    }

    // clang-format off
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
    // clang-format on

    void gridPanel()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, formula);
        QLocale::setDefault(locale);
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.lineEdit("txtC3")->setText(formula);
        QCOMPARE(form.lineEdit("txtC3")->text().size(), formula.size());
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        QTEST(form.control<QelCnv::SheetView>("F1R")->sheet().GridCellText(2, 3), "cell23");
        QTEST(status(form, "lblStatus3"), "status");
        QTEST(form.lineEdit("txtC3")->selectedText(), "selected");
    }

    // Each line lies inside its panel, clear of the frame's border and of the
    // other controls, at the designed size, the window's and a larger one.
    void placesInsideThePanels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed size") << QSize();
        QTest::newRow("480 x 288") << QSize(480, 288);
        QTest::newRow("900 x 500") << QSize(900, 500);
    }

    void placesInsideThePanels()
    {
        QFETCH(QSize, size);
        FormFixture form;
        if (size.isValid())
            form.converter.resize(size);
        const auto inside = [&](const char *line, const char *frame) {
            const QRect place = form.control(line)->geometry();
            const QRect room = form.control<QGroupBox>(frame)->contentsRect();
            QVERIFY2(room.contains(place), line);
            QVERIFY2(place.height() > 0 && place.width() > 0, line);
        };
        inside("lblStatus1", "Frame1");
        inside("lblStatus2", "Frame2");
        inside("lblStatus3", "Frame3");
        QVERIFY(form.control("lblStatus1")->geometry().top() > form.control("cmdSolve")->geometry().bottom());
        QVERIFY(form.control("lblStatus1")->height() >= form.control("lblStatus1")->fontMetrics().height());
        // The text panel's line: under the box, from its left to the button's right.
        const QRect line2 = form.control("lblStatus2")->geometry();
        const QRect box = form.control("txtOtp")->geometry();
        const QRect solve1 = form.control("cmdSolve1")->geometry();
        QVERIFY(line2.top() > box.bottom());
        QVERIFY(line2.left() >= box.left() && line2.left() - box.left() <= 8);
        QCOMPARE(line2.right(), solve1.right());
        // The grid panel's line: a row of its own under the grid, as wide as the grid.
        const QRect line3 = form.control("lblStatus3")->geometry();
        const QRect grid = form.control("F1R")->geometry();
        QVERIFY(line3.top() > grid.bottom());
        QCOMPARE(line3.left(), grid.left());
        QCOMPARE(line3.width(), grid.width());
    }

    // The text box gives up only the height its status line takes; "Solve" and the
    // box's left, top and width stay where the layout puts them.
    void textBoxGivesUpTheStatusHeight_data() { placesInsideThePanels_data(); }

    void textBoxGivesUpTheStatusHeight()
    {
        QFETCH(QSize, size);
        FormFixture form;
        if (size.isValid())
            form.converter.resize(size);
        const double dpiX = form.converter.logicalDpiX();
        const double dpiY = form.converter.logicalDpiY();
        const QelCnv::ResizablePlaces layout =
            QelCnv::arrangedForSize({{0, 360, 3975, 1935},
                                     {120, 360, 3975, 1815},
                                     {0, 360, 4095, 2055},
                                     {0, 120, 2775, 1695},
                                     {3000, 120, 855, 375},
                                     {120, 720, 3855, 1215}},
                                    {QelCnv::pixelsToTwips(form.converter.width(), dpiX),
                                     QelCnv::pixelsToTwips(form.converter.height(), dpiY)});
        const QRect box = form.control("txtOtp")->geometry();
        const QRect specified = QelCnv::toPixels(layout.txtOtp, dpiX, dpiY);
        QCOMPARE(form.control("cmdSolve1")->geometry(), QelCnv::toPixels(layout.cmdSolve1, dpiX, dpiY));
        QCOMPARE(box.topLeft(), specified.topLeft());
        QCOMPARE(box.width(), specified.width());
        const QRect line = form.control("lblStatus2")->geometry();
        QVERIFY(box.height() < specified.height());
        // What the box gave up is the line with its margins (4 px above and below it at 96 dpi) and
        // the part of the specified box that lay past the frame's bottom.
        const int frameBottom = form.control("Frame2")->height();
        QVERIFY(specified.bottom() - box.bottom() <= line.height() + (specified.bottom() - frameBottom) + 12);
    }

    // Long sentences wrap at word boundaries over the panel's width: no word of
    // ordinary length is broken, nothing is cut at the window's size.
    void sentencesWrapAtWords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("formula");
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("alternatives, 480 x 288") << QLocale::c() << QSize(480, 288) << "(Mg,Fe)2SiO4";
        QTest::newRow("alternatives, 900 x 500") << german << QSize(900, 500) << "(Mg,Fe)2SiO4";
        QTest::newRow("hydrate point, 480 x 288") << german << QSize(480, 288) << "CuSO4.5H2O";
    }

    void sentencesWrapAtWords()
    {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        QFETCH(QString, formula);
        QLocale::setDefault(locale);
        FormFixture form;
        form.converter.resize(size);
        for (const char *lineName : {"lblStatus2", "lblStatus3"}) {
            if (QLatin1String(lineName) == QLatin1String("lblStatus2")) {
                form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
                form.control<QPlainTextEdit>("txtOtp")->setPlainText(formula);
                QTest::mouseClick(form.control("cmdSolve1"), Qt::LeftButton);
            } else {
                form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
                form.lineEdit("txtC3")->setText(formula);
                QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
            }
            auto *line = form.control<QLabel>(lineName);
            QVERIFY(line->toolTip().size() > 80);
            QCOMPARE(line->text(), line->toolTip()); // shown whole
            // Every word is narrower than the line, so the lines break between words.
            int widest = 0;
            for (const QString &word : line->toolTip().split(QLatin1Char(' ')))
                widest = qMax(widest, line->fontMetrics().horizontalAdvance(word));
            QVERIFY(widest < line->contentsRect().width());
            if (QLatin1String(lineName) == QLatin1String("lblStatus2"))
                QVERIFY(line->contentsRect().height() >= 2 * line->fontMetrics().height());
        }
    }

    // A text too long for its place is cut behind a whole word with "…"; the tool tip keeps it whole.
    void longTextIsElided()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.lineEdit("txtC3")->setText(QStringLiteral("(Mg,Fe,Ca,Mn,Ni,Co,Zn,Cu,Cr,Al)2(Si,Ge,Ti)O4"));
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        auto *line = form.control<QLabel>("lblStatus3");
        const QString whole = line->toolTip();
        QVERIFY(whole.startsWith(QStringLiteral("\"(Mg,Fe,Ca,Mn,Ni,Co,Zn,Cu,Cr,Al)\" lists alternatives")));
        const QString shown = line->text();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        const QString kept = shown.chopped(1);
        QVERIFY(whole.startsWith(kept));
        QCOMPARE(whole.at(kept.size()), QLatin1Char(' ')); // cut at a word's end
    }

    // "Clear" of the grid's menu empties the grid panel's status line with the table.
    void clearEmptiesTheGridStatus()
    {
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.lineEdit("txtC3")->setText(QStringLiteral("CaCO3"));
        QTest::mouseClick(form.control("cmdSolve3"), Qt::LeftButton);
        auto *line = form.control<QLabel>("lblStatus3");
        QCOMPARE(line->toolTip(), QStringLiteral("M = 100.0869 g/mol"));
        form.control<QAction>("mnuClear")->trigger();
        QCOMPARE(line->toolTip(), QString());
        QCOMPARE(line->text(), QString());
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
