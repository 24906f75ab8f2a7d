// The form as a user meets it: controls, captions, lists, tab order, modes.
#include "FormFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void captionsAndToolTip()
    {
        FormFixture form;
        const QList<std::pair<const char *, const char *>> labels = {
            {"labMode", "View"},
            {"Label2", "Compound"},
            {"Label3", "Content"},
            {"Label7", "Unit"},
            {"Label4", "IN"},
            {"Label5", "OUT"},
            {"Label6", "Digits in output:"},
            {"Label1", "Reference: Qel, Sargent Welch and J Phys Chem 26,5,1997"}};
        for (const auto &[name, caption] : labels)
            QCOMPARE(form.control<QLabel>(name)->text(), QLatin1String(caption));
        for (const char *name : {"cmdSolve", "cmdSolve1", "cmdSolve3"})
            QCOMPARE(form.control<QPushButton>(name)->text(), QStringLiteral("Solve"));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(form.control<QRadioButton>(qPrintable(QStringLiteral("optMode%1").arg(i)))->text(),
                     QString::number(i));
        QCOMPARE(form.lineEdit("txtC3")->toolTip(), QStringLiteral("Write the chemical formula of coumpound"));
        QVERIFY(form.control<QPlainTextEdit>("txtOtp"));
        QVERIFY(!form.control("F1Data")->isVisibleTo(&form.converter));
    }

    void listsAfterInitialisation()
    {
        FormFixture form;
        const QStringList units = {"%", "ppm", "ppb", "g/l"};
        for (const char *name : {"cmbUnitIn", "cmbUnitOut"}) {
            QComboBox *combo = form.comboBox(name);
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            QCOMPARE(entries, units);
            QCOMPARE(combo->currentText(), QStringLiteral("%"));
        }
        QComboBox *digits = form.comboBox("cmbDigits");
        QCOMPARE(digits->count(), 14);
        QCOMPARE(digits->itemText(0), QStringLiteral("-2"));
        QCOMPARE(digits->itemText(12), QStringLiteral("10"));
        QCOMPARE(digits->itemText(13), QStringLiteral("-999"));
        QCOMPARE(digits->currentText(), QStringLiteral("4"));
    }

    void tabOrderFollowsTheDesign()
    {
        FormFixture form;
        const QStringList expected = {"txtOtp",    "cmdSolve1",  "txtC3",    "cmdSolve3",  "txtCompIn", "txtCIn",
                                      "cmbUnitIn", "txtCompOut", "txtCOut",  "cmbUnitOut", "cmbDigits", "cmdSolve",
                                      "optMode1",  "optMode2",   "optMode3", "F1R"};
        QWidget *start = form.control("txtOtp");
        QStringList visited;
        QWidget *widget = start;
        do {
            if (expected.contains(widget->objectName()) && !visited.contains(widget->objectName()))
                visited << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != start);
        QCOMPARE(visited, expected);
    }

    // clang-format off
    void modes_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QString>("checked");
        QTest::newRow("converter") << qint16(1) << "Frame1" << "cmdSolve" << "optMode1";
        QTest::newRow("text analysis") << qint16(2) << "Frame2" << "cmdSolve1" << "optMode2";
        QTest::newRow("grid analysis") << qint16(3) << "Frame3" << "cmdSolve3" << "optMode3";
        QTest::newRow("0 shows the grid, buttons stay") << qint16(0) << "Frame3" << "cmdSolve3" << "optMode2";
        QTest::newRow("7 shows the grid, buttons stay") << qint16(7) << "Frame3" << "cmdSolve3" << "optMode2";
    }
    // clang-format on

    void modes()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, frame);
        QFETCH(QString, defaultButton);
        QFETCH(QString, checked);
        FormFixture form;
        form.converter.setMode(qToUnderlying(QelCnv::Mode::TextAnalysis));
        form.converter.setMode(mode);
        QCOMPARE(form.converter.Mode(), mode);
        for (const char *name : {"Frame1", "Frame2", "Frame3"})
            QCOMPARE(form.control(name)->isVisible(), frame == QLatin1String(name));
        for (const char *name : {"cmdSolve", "cmdSolve1", "cmdSolve3"})
            QCOMPARE(form.control<QPushButton>(name)->isDefault(), defaultButton == QLatin1String(name));
        for (const char *name : {"optMode1", "optMode2", "optMode3"})
            QCOMPARE(form.control<QRadioButton>(name)->isChecked(), checked == QLatin1String(name));
    }

    void newInstanceShowsTheConverter()
    {
        FormFixture form;
        QCOMPARE(form.converter.Mode(), qint16(1));
        QVERIFY(form.control("Frame1")->isVisible());
        QVERIFY(!form.control("Frame2")->isVisible());
        QVERIFY(!form.control("Frame3")->isVisible());
        QVERIFY(form.control<QRadioButton>("optMode1")->isChecked());
        QVERIFY(form.control<QPushButton>("cmdSolve")->isDefault());
    }

    void optionButtonSwitchesLikeMode()
    {
        FormFixture form;
        QTest::mouseClick(form.control("optMode3"), Qt::LeftButton);
        QCOMPARE(form.converter.Mode(), qint16(3));
        QVERIFY(form.control("Frame3")->isVisible());
        QVERIFY(!form.control("Frame1")->isVisible());
        QVERIFY(form.control<QPushButton>("cmdSolve3")->isDefault());
        QTest::keyClick(form.control("optMode3"), Qt::Key_Left);
        QCOMPARE(form.converter.Mode(), qint16(2));
    }

    void panelsKeepTheirContentsAcrossModes()
    {
        FormFixture form;
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.converter.setMode(qToUnderlying(QelCnv::Mode::GridAnalysis));
        form.converter.setMode(qToUnderlying(QelCnv::Mode::Converter));
        QCOMPARE(form.lineEdit("txtCompIn")->text(), QStringLiteral("Fe"));
    }

    void label1LiesBeneathTheFrames()
    {
        FormFixture form;
        form.converter.resize(600, 400);
        QWidget *label = form.control("Label1");
        // The frame, or a control on it (the status line's band), covers the label.
        QWidget *shown = form.converter.childAt(label->geometry().center());
        QWidget *frame = form.control("Frame1");
        QVERIFY2(shown == frame || frame->isAncestorOf(shown), shown->objectName().toUtf8());
    }
};

QTEST_MAIN(FormTest)
#include "tst_form.moc"
