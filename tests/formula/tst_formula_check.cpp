// Why a formula fails or is doubtful: codes, severities and spans of CheckFormula.
#include <QelCnv/Engine.h>

#include <QtTest>

using QelCnv::Finding;

namespace {

// "code@position+length" of each finding, errors marked with "!".
QStringList summary(const QList<Finding> &findings)
{
    QStringList result;
    for (const Finding &f : findings)
        result << QStringLiteral("%1%2@%3+%4").arg(f.isError() ? "!" : "", f.code).arg(f.position).arg(f.length);
    return result;
}

} // namespace

class FormulaCheckTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void findings_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("expected");
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("sound formula") << c << "CuSO4*5H2O" << QStringList{};
        QTest::newRow("sound groups") << c << "K3[Fe(CN)6]" << QStringList{};
        QTest::newRow("fraction") << c << "Fe0.95O" << QStringList{};
        QTest::newRow("fraction under a comma locale") << german << "Fe0.95O" << QStringList{};
        QTest::newRow("hydrate with blanks") << c << "MgCl2 * 6 H2O" << QStringList{};
        QTest::newRow("plus") << c << "Na+" << QStringList{"!refused-character@2+1"};
        QTest::newRow("minus sign") << c << QString::fromUtf8("SO4−2") << QStringList{"!refused-character@3+1"};
        QTest::newRow("alternatives") << c << "(Mg,Fe)2SiO4" << QStringList{"!alternatives@0+7"};
        QTest::newRow("14 groups of alternatives, 16384 compounds")
            << c << QStringLiteral("(Mg,Fe)").repeated(14) << QStringList{"!alternatives@0+7"};
        QTest::newRow("15 groups of alternatives, beyond 16 bits")
            << c << QStringLiteral("(Mg,Fe)").repeated(15) << QStringList{"!too-many-alternatives@0+7"};
        QTest::newRow("comma outside groups") << c << "NaCl,KCl" << QStringList{"!refused-character@4+1"};
        QTest::newRow("comma as decimal") << german << "Fe0,95O" << QStringList{"!refused-character@3+1"};
        QTest::newRow("sign and comma") << c << "(A,B)+" << QStringList{"!alternatives@0+5", "!refused-character@5+1"};
        QTest::newRow("closing without opening") << c << "H2O)" << QStringList{"!unbalanced-bracket@3+1"};
        QTest::newRow("opening without closing") << c << "Ca(OH" << QStringList{"!unbalanced-bracket@2+1"};
        QTest::newRow("crossed") << c << ")(" << QStringList{"!unbalanced-bracket@0+1"};
        QTest::newRow("number with two points") << c << "H2.5.3O" << QStringList{"!invalid-number@1+5"};
        QTest::newRow("lone point") << c << "Fe." << QStringList{"!invalid-number@2+1"};
        QTest::newRow("bad multiplier") << c << "(OH)2.." << QStringList{"!invalid-number@4+3"};
        QTest::newRow("no elements") << c << "co" << QStringList{"unknown-symbol@0+2", "!no-elements@-1+0"};
        QTest::newRow("empty") << c << "" << QStringList{"!no-elements@-1+0"};
        QTest::newRow("count too large") << c << "H" + QString(40, '9') << QStringList{"!count-overflow@0+41"};
        QTest::newRow("unknown symbol") << c << "Xx2O" << QStringList{"unknown-symbol@0+3"};
        QTest::newRow("lower-case run") << c << "H2O co2" << QStringList{"unknown-symbol@4+3"};
        QTest::newRow("lower case continues a symbol")
            << c << "Hco2" << QStringList{"unknown-symbol@0+4", "!no-elements@-1+0"};
        QTest::newRow("left after a hydrate mark") << c << "CaO*2" << QStringList{"ignored-text@3+2"};
        QTest::newRow("other characters") << c << "H2O = #" << QStringList{"ignored-text@4+1", "ignored-text@6+1"};
        QTest::newRow("leading number") << c << "2H2O" << QStringList{"leading-number@0+1"};
        QTest::newRow("decimal point hydrate") << c << "CuSO4.5H2O" << QStringList{"decimal-point-hydrate@5+1"};
        QTest::newRow("decimal point hydrate, MgCl2") << c << "MgCl2.6H2O" << QStringList{"decimal-point-hydrate@5+1"};
        QTest::newRow("zero count") << c << "H0O" << QStringList{"zero-count@0+2"};
        QTest::newRow("zero multiplier") << c << "Na(OH)0Cl" << QStringList{"zero-count@5+2"};
        QTest::newRow("unknown symbol in hydrate water") << c << "CaO*2Xx" << QStringList{"unknown-symbol@5+2"};
        QTest::newRow("too long") << c << QString(40000, 'H') << QStringList{"!too-long@-1+0"};
    }

    void findings()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, formula);
        QLocale::setDefault(locale);
        QelCnv::Engine engine;
        QTEST(summary(engine.CheckFormula(formula)), "expected");
    }

    void messagesNameTheText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        const QLocale c = QLocale::c();
        QTest::newRow("unknown symbol") << c << "Xx2O"
                                        << "\"Xx\" is not an element symbol; it is left out of the analysis.";
        QTest::newRow("alternatives")
            << c << "(Mg,Fe)2SiO4"
            << "\"(Mg,Fe)\" lists alternatives, so the formula stands for 2 compounds, such as \"(Mg)2SiO4\" and "
               "\"(Fe)2SiO4\"; analyse one of them.";
        QTest::newRow("too many alternatives")
            << c << QStringLiteral("(Mg,Fe)").repeated(15)
            << "The groups of alternatives, the first \"(Mg,Fe)\", make the formula stand for 32768 compounds, more "
               "than the 32767 SolveComplex can count; analyse one of them.";
        QTest::newRow("decimal comma suggests a point")
            << QLocale(QLocale::German, QLocale::Germany) << "Fe0,95O"
            << "\",\" is not allowed in a formula: counts take \".\" as their decimal point, as in \"Fe0.95O\".";
        QTest::newRow("no suggestion under a point locale") << c << "Fe0,95O"
                                                            << "\",\" is not allowed in a formula.";
        QTest::newRow("hydrate point suggests a mark")
            << c << "CuSO4.5H2O"
            << QString::fromUtf8("The \".\" in \"4.5H2O\" is read as a decimal point, a count of 4.5; for hydrate "
                                 "water write \"CuSO4*5H2O\" (\"*\" or \"·\" in place of \".\").");
        // A long formula is quoted by its ends; the mark shows where it falls in them.
        const QString silica = QStringLiteral("SiO2").repeated(8);
        const auto hydrateMessage = [](const char *suggestion) {
            return QString::fromUtf8("The \".\" in \"4.5H2O\" is read as a decimal point, a count of 4.5; for hydrate "
                                     "water write \"%1\" (\"*\" or \"·\" in place of \".\").")
                .arg(QString::fromUtf8(suggestion));
        };
        QTest::newRow("hydrate point in a long formula's head")
            << c << "CuSO4.5H2O" + silica + "SiO2SiO2"
            << hydrateMessage("CuSO4*5H2OSiO2SiO2SiO2Si…SiO2SiO2SiO2SiO2SiO2SiO2");
        QTest::newRow("hydrate point in a long formula's tail")
            << c << silica + "SiO2SiO2CuSO4.5H2O"
            << hydrateMessage("SiO2SiO2SiO2SiO2SiO2SiO2…O2SiO2SiO2SiO2CuSO4*5H2O");
        QTest::newRow("hydrate point left out of the quote")
            << c << silica + "CuSO4.5H2O" + silica
            << hydrateMessage("SiO2SiO2SiO2SiO2SiO2SiO2…SiO2SiO2SiO2SiO2SiO2SiO2");
    }

    void messagesNameTheText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, formula);
        QLocale::setDefault(locale);
        QelCnv::Engine engine;
        const QList<Finding> findings = engine.CheckFormula(formula);
        QVERIFY(!findings.isEmpty());
        QTEST(findings.first().message, "message");
        QCOMPARE(findings.first().field, QStringLiteral("formula"));
    }

    // A check is pure: no report, no change of state.
    void checkingWritesNoReport()
    {
        QelCnv::Engine engine;
        engine.setShowOutput(true);
        QList<QString> elements;
        QList<qint16> slotNumbers;
        QList<float> atoms, atomic, weight;
        float mass = 0;
        bool error = false;
        engine.SolveCompound(QStringLiteral("H2O"), elements, slotNumbers, atoms, atomic, weight, 0, mass, error);
        const QString report = engine.reportText();
        engine.CheckFormula(QStringLiteral("Xx2O"));
        engine.CheckConversion(QStringLiteral("Fe/%"), QStringLiteral("10"), QStringLiteral("Fe2O3/%"));
        QCOMPARE(engine.reportText(), report);
        QCOMPARE(engine.ShowOutput(), true);
    }
};

QTEST_APPLESS_MAIN(FormulaCheckTest)
#include "tst_formula_check.moc"
