// The engine's choice of atomic weights and of the oxide of each element.
#include <QelCnv/Engine.h>

#include <QtTest>

using namespace QelCnv;

namespace {

float oxideSum(const Composition &composition)
{
    float sum = 0;
    for (const Composition::Element &element : composition.elements)
        sum += element.oxide.isEmpty() ? 0.0f : element.oxideWeightPercent;
    return sum;
}

// What SolveCompound writes into a caller's lists.
struct SolvedLists {
    SolvedLists(Engine &engine, const QString &formula, qint16 wtAsOx)
    {
        engine.SolveCompound(formula, elements, atomicNumbers, atoms, atomicPercent, weightPercent, wtAsOx, molarMass,
                             error);
    }
    QList<QString> elements;
    QList<qint16> atomicNumbers;
    QList<float> atoms, atomicPercent, weightPercent;
    float molarMass = 0;
    bool error = true;
};

template <typename Call>
Error::Code thrownCode(Call call)
{
    try {
        call();
    } catch (const Error &error) {
        return error.code();
    }
    return Error::Code::Overflow; // stands for "nothing thrown"; no call here overflows
}

} // namespace

class EngineTablesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void molarMassFollowsTheWeightTable_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("builtIn");
        QTest::addColumn<double>("standard2021");
        QTest::newRow("water") << QStringLiteral("H2O") << 18.0152 << 18.015;
        QTest::newRow("calcite") << QStringLiteral("CaCO3") << 100.0869 << 100.086;
        QTest::newRow("blue vitriol") << QStringLiteral("CuSO4*5H2O") << 249.6856 << 249.677;
    }

    void molarMassFollowsTheWeightTable()
    {
        QFETCH(QString, formula);
        QFETCH(double, builtIn);
        QFETCH(double, standard2021);
        Engine engine;
        const float before = engine.Analyse(formula).molarMass;
        QVERIFY(qAbs(before - builtIn) < 0.001);
        engine.setAtomicWeightTable(QStringLiteral("2021"));
        QCOMPARE(engine.AtomicWeightTable(), QStringLiteral("2021"));
        QVERIFY2(qAbs(engine.Analyse(formula).molarMass - standard2021) < 0.001,
                 qPrintable(QString::number(engine.Analyse(formula).molarMass)));
        engine.setAtomicWeightTable(QStringLiteral("built-in"));
        QCOMPARE(engine.Analyse(formula).molarMass, before); // bit for bit
    }

    // Every member answers from the chosen table: the lists, the conversions, Strip.
    void membersFollowTheWeightTable()
    {
        Engine builtIn;
        Engine standard;
        standard.setAtomicWeightTable(QStringLiteral("2021"));
        QString builtInPpm, standardPpm;
        qint16 digits = 6;
        builtIn.Convert2(QStringLiteral("S/%"), QStringLiteral("10"), QStringLiteral("SO3/%"), builtInPpm, digits);
        digits = 6;
        standard.Convert2(QStringLiteral("S/%"), QStringLiteral("10"), QStringLiteral("SO3/%"), standardPpm, digits);
        QCOMPARE(builtInPpm, QStringLiteral("24.96857"));
        QCOMPARE(standardPpm, QStringLiteral("24.97099"));
        QCOMPARE(SolvedLists(standard, QStringLiteral("Li2O"), 0).molarMass, 6.94f * 2 + 15.999f);
    }

    // Back on the defaults, every answer is the fresh engine's, bit for bit.
    void defaultsRestoredAnswerAsBefore()
    {
        Engine fresh;
        Engine switched;
        switched.setAtomicWeightTable(QStringLiteral("2021"));
        switched.SetOxide(QStringLiteral("S"), QStringLiteral("SO3"));
        switched.SetOxide(QStringLiteral("Cl"), QStringLiteral("Cl2O7"));
        switched.setAtomicWeightTable(QStringLiteral("built-in"));
        switched.ResetOxides();
        for (const char *formula : {"CuSO4*5H2O", "NaCl", "Fe3O4", "KAl(SO4)2*12H2O", "(Mg,Fe)2SiO4", "Xx2O"}) {
            for (Basis basis : {Basis::Element, Basis::Oxide})
                QCOMPARE(switched.Analyse(QLatin1String(formula), basis), fresh.Analyse(QLatin1String(formula), basis));
        }
    }

    void unknownTableIsRefused()
    {
        Engine engine;
        engine.setAtomicWeightTable(QStringLiteral("2021"));
        QCOMPARE(thrownCode([&] { engine.setAtomicWeightTable(QStringLiteral("2019")); }),
                 Error::Code::InvalidArgument);
        QCOMPARE(engine.AtomicWeightTable(), QStringLiteral("2021"));
    }

    void oxidesStartAsTheElementTableSays_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("oxide");
        QTest::newRow("sulfur") << QStringLiteral("S") << QStringLiteral("SO");
        QTest::newRow("iron") << QStringLiteral("Fe") << QStringLiteral("Fe2O3");
        QTest::newRow("argon has none") << QStringLiteral("Ar") << QString();
        QTest::newRow("chlorine has none") << QStringLiteral("Cl") << QString();
        QTest::newRow("oxygen has none") << QStringLiteral("O") << QString();
    }

    void oxidesStartAsTheElementTableSays()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, oxide);
        Engine engine;
        QCOMPARE(engine.Oxide(symbol), oxide);
        QCOMPARE(engine.Oxides().value(symbol).toString(), oxide);
    }

    void sulfurTrioxideCompletesBlueVitriol()
    {
        Engine engine;
        const QString formula = QStringLiteral("CuSO4*5H2O");
        QVERIFY(qAbs(oxideSum(engine.Analyse(formula, Basis::Oxide)) - 87.2) < 0.1);
        engine.SetOxide(QStringLiteral("S"), QStringLiteral("SO3"));
        QCOMPARE(engine.Oxide(QStringLiteral("S")), QStringLiteral("SO3"));
        QVERIFY(qAbs(oxideSum(engine.Analyse(formula, Basis::Oxide)) - 100.0) < 0.001);
        engine.ResetOxides();
        QCOMPARE(engine.Oxide(QStringLiteral("S")), QStringLiteral("SO"));
    }

    // The oxide's formula units are the element's count over its count in the oxide.
    void formulaUnitsDivideByTheElementsAtoms()
    {
        Engine engine;
        engine.SetOxide(QStringLiteral("Fe"), QStringLiteral("Fe3O4"));
        engine.SetOxide(QStringLiteral("Cl"), QStringLiteral("Cl2O7"));
        const SolvedLists solved(engine, QStringLiteral("FeCl3"), 1);
        QVERIFY(!solved.error);
        QCOMPARE(solved.elements.mid(1, 2), (QList<QString>{QStringLiteral("Cl2O7"), QStringLiteral("Fe3O4")}));
        QCOMPARE(solved.atoms[1], 1.5f);
        QCOMPARE(solved.atoms[2], float(1.0 / 3.0));
    }

    void refusedOxides_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<Error::Code>("code");
        const auto invalid = Error::Code::InvalidArgument;
        QTest::newRow("another element") << QStringLiteral("S") << QStringLiteral("SiO2") << invalid;
        QTest::newRow("no oxygen") << QStringLiteral("S") << QStringLiteral("S2") << invalid;
        QTest::newRow("third element") << QStringLiteral("S") << QStringLiteral("H2SO4") << invalid;
        QTest::newRow("oxygen first") << QStringLiteral("S") << QStringLiteral("O3S") << invalid;
        QTest::newRow("zero count") << QStringLiteral("S") << QStringLiteral("SO0") << invalid;
        QTest::newRow("doubtful reading") << QStringLiteral("S") << QStringLiteral("SO3+") << invalid;
        QTest::newRow("empty") << QStringLiteral("S") << QString() << invalid;
        QTest::newRow("oxygen takes none") << QStringLiteral("O") << QStringLiteral("O2") << invalid;
        QTest::newRow("unknown symbol") << QStringLiteral("Xx") << QStringLiteral("XxO") << invalid;
        QTest::newRow("symbol in other case") << QStringLiteral("s") << QStringLiteral("SO3") << invalid;
    }

    void refusedOxides()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, formula);
        QFETCH(Error::Code, code);
        Engine engine;
        const QVariantMap before = engine.Oxides();
        try {
            engine.SetOxide(symbol, formula);
            QFAIL("accepted");
        } catch (const Error &error) {
            QCOMPARE(error.code(), code);
            QVERIFY(!error.message().isEmpty());
            QCOMPARE(QString::fromUtf8(error.what()), error.message());
        }
        QCOMPARE(engine.Oxides(), before);
    }

    void longRefusedTextsAreElided_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("refused");
        const QString longOxide = QStringLiteral("SO3") + QString(39997, QLatin1Char('x'));
        const QString longSymbol(40000, QLatin1Char('X'));
        QTest::newRow("doubtful oxide of 40,000 characters") << QStringLiteral("S") << longOxide << longOxide;
        QTest::newRow("another element, 40,000 characters")
            << QStringLiteral("S") << QStringLiteral("SiO2").repeated(10000) << QStringLiteral("SiO2").repeated(10000);
        QTest::newRow("symbol of 40,000 characters") << longSymbol << QStringLiteral("SO3") << longSymbol;
        QTest::newRow("60 characters, quoted whole")
            << QStringLiteral("S") << QString(60, QLatin1Char('H')) << QString(60, QLatin1Char('H'));
    }

    // A refused text is quoted by its first 60 characters and its length, so the message stays short.
    void longRefusedTextsAreElided()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, formula);
        QFETCH(QString, refused);
        Engine engine;
        try {
            engine.SetOxide(symbol, formula);
            QFAIL("accepted");
        } catch (const Error &error) {
            const QString quoted = refused.size() <= 60 ? QLatin1Char('"') + refused + QLatin1Char('"')
                                                        : QLatin1Char('"') + refused.left(60) + QChar(0x2026)
                    + QStringLiteral("\" (%1 characters)").arg(refused.size());
            QVERIFY2(error.message().startsWith(quoted), qPrintable(error.message().left(200)));
            QVERIFY2(error.message().size() < 300, qPrintable(QString::number(error.message().size())));
        }
    }

    void oxideOfAnUnknownSymbolIsASubscriptError()
    {
        Engine engine;
        QCOMPARE(thrownCode([&] { engine.Oxide(QStringLiteral("Xx")); }), Error::Code::SubscriptOutOfRange);
        QCOMPARE(thrownCode([&] { engine.Oxide(QString()); }), Error::Code::SubscriptOutOfRange);
    }

    // A write of several oxides checks them all before changing any.
    void oxidesWriteIsAllOrNothing()
    {
        Engine engine;
        const QVariantMap before = engine.Oxides();
        const QVariantMap mixed{{QStringLiteral("S"), QStringLiteral("SO3")},
                                {QStringLiteral("Fe"), QStringLiteral("SiO2")}};
        QCOMPARE(thrownCode([&] { engine.setOxides(mixed); }), Error::Code::InvalidArgument);
        QCOMPARE(engine.Oxides(), before);
        const QVariantMap notText{{QStringLiteral("S"), 3}};
        QCOMPARE(thrownCode([&] { engine.setOxides(notText); }), Error::Code::InvalidArgument);
        QCOMPARE(engine.Oxides(), before);

        engine.setOxides({{QStringLiteral("S"), QStringLiteral("SO3")}, {QStringLiteral("Fe"), QStringLiteral("FeO")}});
        QVariantMap expected = before;
        expected[QStringLiteral("S")] = QStringLiteral("SO3");
        expected[QStringLiteral("Fe")] = QStringLiteral("FeO");
        QCOMPARE(engine.Oxides(), expected);
        engine.setOxides(engine.Oxides()); // reading and writing back changes nothing
        QCOMPARE(engine.Oxides(), expected);
    }

    // Convert and Convert2 do not use the oxide choices.
    void conversionsIgnoreTheOxideChoices()
    {
        Engine engine;
        engine.SetOxide(QStringLiteral("Fe"), QStringLiteral("FeO"));
        QString output;
        qint16 digits = 4;
        engine.Convert(QStringLiteral("Fe"), QStringLiteral("10"), QStringLiteral("Fe2O3"), output, digits);
        QCOMPARE(output, QStringLiteral("14.2974"));
    }
};

QTEST_GUILESS_MAIN(EngineTablesTest)
#include "tst_engine_tables.moc"
