// The converter panel: inputs gathered, units repaired, digits read, Enter to solve.
#include "FormFixture.h"

#include <QAbstractItemView>
#include <QPushButton>

class ConverterPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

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
        QTest::newRow("empty value converts zero") << c << "" << "%" << "Fe2O3" << "%" << "2" << "0" << "%" << "%";
        QTest::newRow("text value converts zero") << c << "abc" << "%" << "Fe2O3" << "%" << "2" << "0" << "%" << "%";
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
