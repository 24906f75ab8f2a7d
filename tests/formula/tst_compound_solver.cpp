// Formulas into elements, atom counts, percentages and molar mass.
#include "Analysis.h"

#include <QtTest>

#include <bit>

using namespace QelCnv;

class CompoundSolverTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void composition_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QStringList>("atoms");
        QTest::addColumn<QStringList>("atomicPercent");
        QTest::addColumn<QStringList>("weightPercent");
        QTest::addColumn<QString>("molarMass");

        QTest::newRow("H2O") << "H2O" << QStringList{"H", "O"} << QStringList{"2", "1"}
                             << QStringList{"66.66666", "33.33333"} << QStringList{"11.18944", "88.81056"} << "18.0152";
        QTest::newRow("Ca(OH)2 in slot order")
            << "Ca(OH)2" << QStringList{"H", "O", "Ca"} << QStringList{"2", "2", "1"} << QStringList{"40", "40", "20"}
            << QStringList{"2.72065", "43.18758", "54.09177"} << "74.0926";
        QTest::newRow("CuSO4*5H2O hydrate")
            << "CuSO4*5H2O" << QStringList{"H", "O", "S", "Cu"} << QStringList{"10", "9", "1", "1"}
            << QStringList{"47.61905", "42.85714", "4.761905", "4.761905"}
            << QStringList{"4.036676", "57.67036", "12.84255", "25.45041"} << "249.6856";
        QTest::newRow("K3[Fe(CN)6] nested groups")
            << "K3[Fe(CN)6]" << QStringList{"C", "N", "K", "Fe"} << QStringList{"6", "6", "3", "1"}
            << QStringList{"37.5", "37.5", "18.75", "6.25"}
            << QStringList{"21.88776", "25.52518", "35.62549", "16.96157"} << "329.2443";
        QTest::newRow("Fe0.95O fractional count")
            << "Fe0.95O" << QStringList{"O", "Fe"} << QStringList{"1", "0.95"} << QStringList{"51.28205", "48.71795"}
            << QStringList{"23.17002", "76.82998"} << "69.05215";
        QTest::newRow("CuSO4.5H2O point is a decimal")
            << "CuSO4.5H2O" << QStringList{"H", "O", "S", "Cu"} << QStringList{"2", "5.5", "1", "1"}
            << QStringList{"21.05263", "57.89474", "10.52632", "10.52632"}
            << QStringList{"1.085956", "47.40576", "17.27466", "34.23363"} << "185.6245";
    }
    void composition()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, symbols);
        QFETCH(QStringList, atoms);
        QFETCH(QStringList, atomicPercent);
        QFETCH(QStringList, weightPercent);
        QFETCH(QString, molarMass);
        Engine engine;
        const Analysis result = Analysis::of(engine, formula);
        QCOMPARE(result.error, false);
        QCOMPARE(result.symbols(), symbols);
        QCOMPARE(Analysis::texts(result.atoms), atoms);
        QCOMPARE(Analysis::texts(result.atomicPercent), atomicPercent);
        QCOMPARE(Analysis::texts(result.weightPercent), weightPercent);
        QCOMPARE(NumberText::fromSingle(result.molarMass), molarMass);
        QCOMPARE(result.elements.size(), symbols.size() + 1);
        QCOMPARE(result.elements[0], QString());
        QCOMPARE(result.slotNumbers[0], qint16(0));
    }

    // clang-format off
    // Notations that must read like a plain formula: same elements and counts.
    void sameAs_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("plain");
        QTest::newRow("leading number ignored") << "2CaO" << "CaO";
        QTest::newRow("mark followed by a number only") << "CaO*2" << "CaO";
        QTest::newRow("(H2O] one group") << "Ca(OH]2" << "Ca(OH)2";
        QTest::newRow("middle dot hydrate") << QString::fromUtf8("CuSO4·5H2O") << "CuSO4(H2O)5";
        QTest::newRow("bullet hydrate") << QString::fromUtf8("CuSO4•5H2O") << "CuSO4(H2O)5";
        QTest::newRow("dot operator hydrate") << QString::fromUtf8("CuSO4⋅5H2O") << "CuSO4(H2O)5";
        QTest::newRow("subscript digits") << QString::fromUtf8("H₂SO₄") << "H2SO4";
        QTest::newRow("blanks around hydrate") << "MgCl2 * 6 H2O" << "MgCl2(H2O)6";
        QTest::newRow("spaces and unknown letters ignored") << "Fe2 O3 xyz" << "Fe2O3";
        QTest::newRow("multiplier 0 drops the element") << "CaO(H)0" << "CaO";
        QTest::newRow("three-letter symbol") << "Unq2O" << "Unq2O";
        QTest::newRow("half hydrate") << "CaSO4*0.5H2O" << "CaSO4(H2O)0.5";
    }
    // clang-format on
    void sameAs()
    {
        QFETCH(QString, formula);
        QFETCH(QString, plain);
        Engine engine;
        const Analysis result = Analysis::of(engine, formula);
        const Analysis expected = Analysis::of(engine, plain);
        QCOMPARE(result.error, false);
        QCOMPARE(result.symbols(), expected.symbols());
        QCOMPARE(result.atoms, expected.atoms);
        QCOMPARE(result.molarMass, expected.molarMass);
    }

    // A refused formula writes nothing but the error flag.
    void refused_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::newRow("charge +") << "Na+";
        QTest::newRow("signed number") << "SO4-2";
        QTest::newRow("comma") << "1,5";
        QTest::newRow("minus sign") << QString::fromUtf8("SO4−2");
        QTest::newRow("open group") << "Ca(OH";
        QTest::newRow("extra closing") << "(OH))";
        QTest::newRow("closing first") << ")(";
        QTest::newRow("invalid number run") << "H2.5.3O";
        QTest::newRow("lone point after symbol") << "Fe.";
        QTest::newRow("count beyond single") << "H" + QString(40, QLatin1Char('9'));
        QTest::newRow("product beyond single")
            << "(H" + QString(20, QLatin1Char('9')) + ")" + QString(20, QLatin1Char('9'));
        QTest::newRow("longer than 32767") << QString(16384, QLatin1Char('H')) + QString(16384, QLatin1Char('O'));
        QTest::newRow("hydrate makes it too long") << "H" + QString(32764, QLatin1Char(' ')) + "*H";
    }
    void refused()
    {
        QFETCH(QString, formula);
        Engine engine;
        engine.setShowOutput(true);
        Analysis result = Analysis::of(engine, QStringLiteral("H2O"));
        const Analysis before = result;
        const QString report = engine.reportText();
        result.solve(engine, formula);
        QCOMPARE(result.error, true);
        QCOMPARE(result.elements, before.elements);
        QCOMPARE(result.weightPercent, before.weightPercent);
        QCOMPARE(result.molarMass, before.molarMass);
        QCOMPARE(engine.reportText(), report);
    }

    void noElementFound_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::newRow("lower case") << "co";
        QTest::newRow("number only") << "2";
        QTest::newRow("empty") << "";
        QTest::newRow("count 0") << "H0";
    }
    void noElementFound()
    {
        QFETCH(QString, formula);
        Engine engine;
        engine.setShowOutput(true);
        const Analysis result = Analysis::of(engine, formula);
        QCOMPARE(result.error, true);
        QCOMPARE(result.molarMass, 0.0f);
        QCOMPARE(result.elements, QList<QString>{QString()});
        QCOMPARE(result.atoms, QList<float>{0.0f});
        QCOMPARE(engine.reportText(), formula + "\r\nNumber of atoms\r\nAtomic percentages\r\nWeight percentages");
    }

    // A failure after the lists were re-created leaves them so; the molar mass stays.
    void failureWhileSumming()
    {
        Engine engine;
        Analysis result = Analysis::of(engine, QStringLiteral("H2O"));
        result.solve(engine, "Unh" + QString(37, QLatin1Char('9')));
        QCOMPARE(result.error, true);
        QCOMPARE(result.elements, (QList<QString>{QString(), QString()}));
        QCOMPARE(NumberText::fromSingle(result.molarMass), QStringLiteral("18.0152"));
    }

    void report()
    {
        Engine engine;
        engine.setShowOutput(true);
        Analysis::of(engine, QStringLiteral("CuSO4*5H2O"));
        const QStringList lines = engine.reportText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), QStringLiteral("CuSO4(H2O)5"));
        QCOMPARE(lines.mid(1, 5), (QStringList{"Number of atoms", "H=10", "O=9", "S=1", "Cu=1"}));
        QCOMPARE(lines.last(), QStringLiteral("Cu=25.45041"));
        QVERIFY(!engine.reportText().endsWith(QStringLiteral("\n")));
    }

    void decimalCommaLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Engine engine;
        engine.setShowOutput(true);
        const Analysis water = Analysis::of(engine, QStringLiteral("H2O"));
        QCOMPARE(water.error, false);
        QVERIFY(engine.reportText().endsWith(QStringLiteral("O=88,81056")));
        // A count's decimal point is "." under every locale; the report's numbers stay regional.
        const Analysis german = Analysis::of(engine, QStringLiteral("Fe0.95O"));
        QCOMPARE(german.error, false);
        QCOMPARE(german.atoms.mid(1), (QList<float>{1.0f, 0.95f}));
        QVERIFY(engine.reportText().contains(QStringLiteral("Fe=0,95")));
        QCOMPARE(Analysis::of(engine, QStringLiteral("Fe0,95O")).error, true);
        QLocale::setDefault(QLocale::c());
        Engine english;
        QCOMPARE(Analysis::of(english, QStringLiteral("Fe0.95O")).molarMass, german.molarMass);
    }

    void listsAreReusedAndResized()
    {
        Engine engine;
        Analysis result = Analysis::of(engine, QStringLiteral("K3[Fe(CN)6]"));
        result.solve(engine, QStringLiteral("H2O"));
        QCOMPARE(result.symbols(), (QStringList{"H", "O"}));
        QCOMPARE(result.atoms.size(), 3);
    }

    // Counts to the bit where the order of roundings matters: nested
    // multipliers apply innermost first, each product rounded to single
    // precision; a count of up to 15 digits is exact, a longer one is read as
    // its text (to the nearest double, then to single precision), which for
    // these values differs from rounding the digits to single precision once.
    // Bits worked out independently with NumPy's float32 and Python's decimal.
    void countBits_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<quint32>("bits");
        QTest::newRow("nested multipliers, innermost first") << "((H7)0.1)0.7" << 0x3efae147u;
        QTest::newRow("multiplier of a count with a point") << "(H0.7)0.1" << 0x3d8f5c29u;
        QTest::newRow("15 digits, exact") << "H123456789012345" << 0x56e0910cu;
        QTest::newRow("16 digits, read as text") << "H9007201939095553" << 0x5a000002u;
        QTest::newRow("17 digits, read as text") << "H36028807756382209" << 0x5b000002u;
        QTest::newRow("15 digits with a point, exact") << "H91.8515663146973" << 0x42b7b401u;
        QTest::newRow("16 digits with a point, read as text") << "H91.85156631469727" << 0x42b7b400u;
        QTest::newRow("16 digits below one, read as text") << "H0.9151944220066071" << 0x3f6a4a2eu;
    }
    void countBits()
    {
        QFETCH(QString, formula);
        QFETCH(quint32, bits);
        Engine engine;
        const Analysis result = Analysis::of(engine, formula);
        QCOMPARE(result.error, false);
        QCOMPARE(result.symbols(), QStringList{"H"});
        QCOMPARE(std::bit_cast<quint32>(result.atoms[1]), bits);
    }

    void deepNesting()
    {
        Engine engine;
        const QString formula = QString(10000, QLatin1Char('(')) + "H2" + QString(10000, QLatin1Char(')'));
        const Analysis result = Analysis::of(engine, formula);
        QCOMPARE(result.error, false);
        QCOMPARE(result.atoms[1], 2.0f);
    }

    void longRunOfDigits()
    {
        Engine engine;
        const Analysis result = Analysis::of(engine, "H" + QString(5000, QLatin1Char('0')) + "2O");
        QCOMPARE(result.error, false);
        QCOMPARE(result.atoms[1], 2.0f);
    }

    void controlCharactersAndSurrogatesAreIgnored()
    {
        Engine engine;
        QString formula = QStringLiteral("H2O");
        formula.insert(1, QChar(0));
        formula.insert(0, QChar(0xD800));
        formula.append(QChar(0xDC00));
        formula.append(QChar(0x0007));
        const Analysis result = Analysis::of(engine, formula);
        QCOMPARE(result.error, false);
        QCOMPARE(result.symbols(), (QStringList{"H", "O"}));
        QCOMPARE(result.atoms[1], 1.0f); // the NUL stands between H and its 2
    }
};

QTEST_APPLESS_MAIN(CompoundSolverTest)
#include "tst_compound_solver.moc"
