// The converter panel: inputs gathered, units repaired, digits read, Enter to solve.
#include "FormFixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>

class ConverterPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // clang-format off
    void solve_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unitIn");
        QTest::addColumn<QString>("compOut");
        QTest::addColumn<QString>("unitOut");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("unitInAfter");
        QTest::addColumn<QString>("unitOutAfter");
        const QLocale c = QLocale::c();
        QTest::newRow("Fe % as Fe2O3 ppm") << c << "10" << "%" << "Fe2O3" << "ppm" << "4" << "142974.5" << "%" << "ppm";
        QTest::newRow("typed ppm counts as the entry") << c << "10" << "ppm" << "Fe2O3" << "%" << "2" << "0" << "ppm" << "%";
        QTest::newRow("empty value converts nothing") << c << "" << "%" << "Fe2O3" << "%" << "2" << "" << "%" << "%";
        QTest::newRow("text value converts nothing") << c << "abc" << "%" << "Fe2O3" << "%" << "2" << "" << "%" << "%";
        QTest::newRow("empty digits are -1") << c << "10" << "%" << "Fe2O3" << "%" << "" << "10" << "%" << "%";
        QTest::newRow("text digits are -1") << c << "10" << "%" << "Fe2O3" << "%" << "x" << "10" << "%" << "%";
        QTest::newRow("digits 2.5 are 2") << c << "10" << "%" << "Fe2O3" << "%" << "2.5" << "14.3" << "%" << "%";
        QTest::newRow("digits 3.5 are 4") << c << "10" << "%" << "Fe2O3" << "%" << "3.5" << "14.2974" << "%" << "%";
        QTest::newRow("digits above 16 bits clamp") << c << "10" << "%" << "Fe2O3" << "%" << "99999" << "-999" << "%" << "%";
        QTest::newRow("digits far below clamp") << c << "10" << "%" << "Fe2O3" << "%" << "-1E400" << "-999" << "%" << "%";
        QTest::newRow("typed unit in takes the unit out's entry") << c << "10" << "per" << "Fe2O3" << "ppb" << "0" << "14" << "ppb" << "ppb";
        QTest::newRow("PPM is not ppm") << c << "10" << "PPM" << "Fe2O3" << "ppm" << "1" << "14.3" << "ppm" << "ppm";
        QTest::newRow("both typed take the first entries") << c << "10" << "a" << "Fe2O3" << "b" << "2" << "14.3" << "%" << "%";
        QTest::newRow("typed unit out stays as typed") << c << "10" << "%" << "Fe2O3" << "xyz" << "2" << "14.3" << "%" << "xyz";
        QTest::newRow("decimal comma") << QLocale(QLocale::German) << "10,5" << "%" << "Fe2O3" << "%" << "2,5" << "15,01" << "%" << "%";
    }
    // clang-format on

    void solve()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, value);
        QFETCH(QString, unitIn);
        QFETCH(QString, compOut);
        QFETCH(QString, unitOut);
        QFETCH(QString, digits);
        QLocale::setDefault(locale);
        FormFixture form;
        QTest::keyClicks(form.lineEdit("txtCompIn"), QStringLiteral("Fe"));
        QTest::keyClicks(form.lineEdit("txtCIn"), value);
        QTest::keyClicks(form.lineEdit("txtCompOut"), compOut);
        typeInto(form.comboBox("cmbUnitIn"), unitIn);
        typeInto(form.comboBox("cmbUnitOut"), unitOut);
        typeInto(form.comboBox("cmbDigits"), digits);
        QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
        QTEST(form.lineEdit("txtCOut")->text(), "result");
        QTEST(form.comboBox("cmbUnitIn")->currentText(), "unitInAfter");
        QTEST(form.comboBox("cmbUnitOut")->currentText(), "unitOutAfter");
        QCOMPARE(form.comboBox("cmbDigits")->currentText(), digits);
        QCOMPARE(form.converter.ShowOutput(), false);
    }

    // clang-format off
    // A conversion that fails leaves the result box empty and says why in the
    // person's terms; the member Convert2 still answers "0" for the same request.
    void failureLeavesNoNumber_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("compIn");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("compOut");
        QTest::addColumn<QString>("status"); // "" where only the failure itself is checked
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("no common element") << c << "Fe2O3" << "10" << "SiO2"
            << "\"Fe2O3\" and \"SiO2\" share no element but oxygen, which does not link two compounds; nothing can "
               "be converted.";
        QTest::newRow("comma under a point locale") << c << "Fe" << "12,5" << "Fe2O3"
            << "\"12,5\" is not a number here: the decimal separator is \".\".";
        QTest::newRow("point under a comma locale") << german << "Fe" << "12.5" << "Fe2O3"
            << "\"12.5\" is not a number here: the decimal separator is \",\".";
        QTest::newRow("qualified amount") << c << "Fe" << "<0.01" << "Fe2O3"
            << "\"<0.01\" is below the detection limit 0.01; only a plain amount converts.";
        QTest::newRow("qualified amount, comma") << german << "Fe" << "<0,01" << "Fe2O3"
            << "\"<0,01\" is below the detection limit 0,01; only a plain amount converts.";
        QTest::newRow("not detected") << c << "Fe" << "n.d." << "Fe2O3"
            << "\"n.d.\" means not detected, with no limit given; only a plain amount converts.";
        QTest::newRow("no amount") << c << "Fe" << "" << "Fe2O3" << "No amount is given.";
        QTest::newRow("unknown symbol") << c << "Xx" << "10" << "Fe2O3" << "No element was found in \"Xx\".";
        QTest::newRow("empty compound in") << c << "" << "10" << "Fe2O3" << "No compound is given in the IN row.";
        QTest::newRow("empty compound out") << german << "Fe" << "10" << "" << "No compound is given in the OUT row.";
    }
    // clang-format on

    void failureLeavesNoNumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, compIn);
        QFETCH(QString, value);
        QFETCH(QString, compOut);
        QFETCH(QString, status);
        QLocale::setDefault(locale);
        FormFixture form;
        QTest::keyClicks(form.lineEdit("txtCompIn"), compIn);
        QTest::keyClicks(form.lineEdit("txtCIn"), value);
        QTest::keyClicks(form.lineEdit("txtCompOut"), compOut);
        form.lineEdit("txtCOut")->setText(QStringLiteral("99"));
        QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
        QCOMPARE(form.lineEdit("txtCOut")->text(), QString());
        const QString shown = form.control<QLabel>("lblStatus1")->toolTip();
        QVERIFY(!shown.isEmpty());
        QVERIFY2(!shown.contains(QLatin1String("/%")), qPrintable(shown)); // never the internal format
        if (!status.isEmpty())
            QCOMPARE(shown, status);
        QString member;
        qint16 digits = 4;
        form.converter.Convert2(compIn + QStringLiteral("/%"), value, compOut + QStringLiteral("/%"), member, digits);
        QCOMPARE(member, QStringLiteral("0"));
    }

    // clang-format off
    // What the status line says of conversions that give a result: doubtful
    // amounts, digits the result cannot hold, and total marks read as tables read them.
    void soundConversions_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("compIn");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("compOut");
        QTest::addColumn<QString>("unitOut");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("status");
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        const QString note = QStringLiteral("Digits in output %1: a result holds 7 significant digits at most.");
        QTest::newRow("7 significant digits") << c << "Fe" << "10" << "Fe2O3" << "ppm" << "1" << "142974.5" << "";
        QTest::newRow("8 significant digits") << c << "Fe" << "10" << "Fe2O3" << "ppm" << "2" << "142974.5"
                                              << note.arg(2);
        QTest::newRow("8 significant digits, comma") << german << "Fe" << "10" << "Fe2O3" << "ppm" << "2"
                                                     << "142974,5" << note.arg(2);
        QTest::newRow("5 decimals of 14.3") << c << "Fe" << "10" << "Fe2O3" << "%" << "5" << "14.29745" << "";
        QTest::newRow("6 decimals of 14.3") << c << "Fe" << "10" << "Fe2O3" << "%" << "6" << "14.29745"
                                            << note.arg(6);
        QTest::newRow("automatic digits") << c << "Fe" << "10" << "Fe2O3" << "ppm" << "-999" << "140000" << "";
        QTest::newRow("negative amount") << c << "Fe" << "-5" << "Fe2O3" << "%" << "2" << "-7.15"
            << "\"-5\" is a negative amount; it is converted as it stands.";
        QTest::newRow("100 % is the whole") << c << "Fe" << "100" << "Fe2O3" << "%" << "2" << "142.97" << "";
        QTest::newRow("above 100 %") << german << "Fe" << "100,5" << "Fe2O3" << "%" << "2" << "143,69"
            << "\"100,5\" % is more than 100 %; it is converted as it stands.";
        QTest::newRow("total FeOT as Fe2O3T") << c << "FeOT" << "10.9" << "Fe2O3T" << "%" << "2" << "12.11" << "";
        QTest::newRow("total FeTOT is iron") << c << "FeTOT" << "10" << "Fe2O3" << "%" << "2" << "14.3" << "";
        QTest::newRow("Pt keeps its t") << c << "Pt" << "10" << "Pt" << "%" << "2" << "10" << "";
    }
    // clang-format on

    void soundConversions()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, compIn);
        QFETCH(QString, value);
        QFETCH(QString, compOut);
        QFETCH(QString, unitOut);
        QFETCH(QString, digits);
        QLocale::setDefault(locale);
        FormFixture form;
        QTest::keyClicks(form.lineEdit("txtCompIn"), compIn);
        QTest::keyClicks(form.lineEdit("txtCIn"), value);
        QTest::keyClicks(form.lineEdit("txtCompOut"), compOut);
        typeInto(form.comboBox("cmbUnitOut"), unitOut);
        typeInto(form.comboBox("cmbDigits"), digits);
        QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
        QTEST(form.lineEdit("txtCOut")->text(), "result");
        QTEST(form.control<QLabel>("lblStatus1")->toolTip(), "status");
    }

    // A result too long for its box shows from its first character; the tool tip holds all of it.
    void longResultShownFromItsStart()
    {
        FormFixture form;
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.lineEdit("txtCIn")->setText(QStringLiteral("10"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
        form.comboBox("cmbUnitOut")->setCurrentText(QStringLiteral("ppb"));
        QTest::mouseClick(form.control("cmdSolve"), Qt::LeftButton);
        QLineEdit *result = form.lineEdit("txtCOut");
        QCOMPARE(result->text(), QStringLiteral("1.429745E+08"));
        QVERIFY(result->fontMetrics().horizontalAdvance(result->text()) > result->width()); // it does not fit
        QCOMPARE(result->cursorPosition(), 0);
        const QRect cursor = result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(cursor.left() < result->fontMetrics().averageCharWidth() * 2); // the first character is in view
        QCOMPARE(result->toolTip(), QStringLiteral("1.429745E+08"));
    }

    void hostSeparatorSurvivesASolve()
    {
        FormFixture form;
        form.converter.setShowOutput(true);
        form.converter.setSeparator(QStringLiteral(";"));
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.lineEdit("txtCIn")->setText(QStringLiteral("10"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
        form.converter.Calculate();
        QCOMPARE(form.lineEdit("txtCOut")->text(), QStringLiteral("14.2974"));
        QCOMPARE(form.converter.Separator(), QStringLiteral(";"));
        QCOMPARE(form.converter.ShowOutput(), false);
    }

    void enterSolves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter in a text box") << "txtCIn" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << "txtCompOut" << int(Qt::Key_Enter);
        QTest::newRow("Enter in a unit list") << "cmbUnitOut" << int(Qt::Key_Return);
        QTest::newRow("Enter on an option button") << "optMode1" << int(Qt::Key_Return);
    }

    void enterSolves()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        FormFixture form;
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.lineEdit("txtCIn")->setText(QStringLiteral("10"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
        QWidget *target = form.control(qPrintable(from));
        if (auto *combo = qobject_cast<QComboBox *>(target))
            target = combo->lineEdit();
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(form.lineEdit("txtCOut")->text(), QStringLiteral("14.2974"));
        QCOMPARE(form.comboBox("cmbUnitOut")->count(), 4);
    }

    void enterInAnOpenListStaysWithTheList()
    {
        FormFixture form;
        form.lineEdit("txtCompIn")->setText(QStringLiteral("Fe"));
        form.lineEdit("txtCompOut")->setText(QStringLiteral("Fe2O3"));
        QComboBox *units = form.comboBox("cmbUnitOut");
        units->showPopup();
        QTRY_VERIFY(units->view()->isVisible());
        QTest::keyClick(units->view(), Qt::Key_Down);
        QTest::keyClick(units->view(), Qt::Key_Return);
        QCOMPARE(units->currentText(), QStringLiteral("ppm"));
        QCOMPARE(form.lineEdit("txtCOut")->text(), QString());
    }

private:
    static void typeInto(QComboBox *combo, const QString &text)
    {
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), text);
    }
};

QTEST_MAIN(ConverterPanelTest)
#include "tst_converter_panel.moc"
