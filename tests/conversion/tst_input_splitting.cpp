// Labels such as "Fe2O3 %" split into element part, text behind it and unit.
#include "common/NumberText.h"
#include <QelCnv/Engine.h>

#include <QelCnv/Error.h>

#include <QtTest>

using namespace QelCnv;

namespace {

// Every output starts at a value the split never writes, so unwritten outputs show.
struct StripOutputs {
    QString elementPart = QStringLiteral("?"), separator = QStringLiteral("?"), unit = QStringLiteral("?"),
            element = QStringLiteral("?");
    qint16 iElement = -7, form = -7, iUnit = -7;
    float molarMass = -1, atoms = -1;

    void strip(Engine &engine, const QString &label, bool unitRequired, qint16 maxLength)
    {
        engine.Strip(label, unitRequired, maxLength, elementPart, separator, unit, iElement, element, form, iUnit,
                     molarMass, atoms);
    }
    QStringList texts() const
    {
        return {elementPart,
                separator,
                unit,
                QString::number(iElement),
                element,
                QString::number(form),
                QString::number(iUnit),
                NumberText::fromSingle(molarMass),
                NumberText::fromSingle(atoms)};
    }
};

} // namespace

class InputSplittingTest : public QObject {
    Q_OBJECT
private slots:
    void splits_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("unitRequired");
        QTest::addColumn<int>("maxLength");
        // element part, text behind, unit, element number, symbol, form, unit code, molar mass, atoms
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("Fe2O3 %") << "Fe2O3 %" << false << 1
                                 << QStringList{"Fe2O3", " ", "%", "26", "Fe", "2", "2", "159.6882", "2"};
        QTest::newRow("Fe2O3 %, blank too long")
            << "Fe2O3 %" << false << 0 << QStringList{"?", "", "%", "-7", "?", "-7", "2", "-1", "-1"};
        QTest::newRow("Co3O4ppm, two letters first")
            << "Co3O4ppm" << false << -1 << QStringList{"Co3O4", "", "ppm", "27", "Co", "2", "-2", "240.7972", "3"};
        QTest::newRow("SiO2 without unit")
            << "SiO2" << false << -1 << QStringList{"SiO2", "", "", "14", "Si", "2", "0", "60.0843", "1"};
        QTest::newRow("SiO2, unit required")
            << "SiO2" << true << -1 << QStringList{"?", "?", "?", "-7", "?", "-7", "-7", "-1", "-1"};
        QTest::newRow("FeTOT%") << "FeTOT%" << false << -1
                                << QStringList{"FeTOT", "", "%", "26", "Fe", "2", "2", "71.8444", "1"};
        QTest::newRow("Cu ppm, all symbols searched")
            << "Cu ppm" << false << -1 << QStringList{"Cu", " ", "ppm", "29", "Cu", "1", "-2", "63.546", "1"};
        QTest::newRow("Zn %") << "Zn %" << false << -1
                              << QStringList{"Zn", " ", "%", "30", "Zn", "1", "2", "65.39", "1"};
        QTest::newRow("Fe Ppm, mixed case no unit")
            << "Fe Ppm" << false << -1 << QStringList{"Fe", " Ppm", "", "26", "Fe", "1", "0", "55.845", "1"};
        QTest::newRow("PPB upper case") << "Fe2O3PPB" << true << -1
                                        << QStringList{"Fe2O3", "", "ppb", "26", "Fe", "2", "-5", "159.6882", "2"};
        QTest::newRow("% alone, unit required")
            << "%" << true << -1 << QStringList{"?", "?", "%", "-7", "?", "-7", "2", "-1", "-1"};
        QTest::newRow("% alone") << "%" << false << -1 << QStringList{"", "%", "", "0", "", "-7", "0", "-1", "-1"};
        QTest::newRow("O2, atoms not written")
            << "O2" << false << -1 << QStringList{"O2", "", "", "8", "O", "2", "0", "31.9988", "-1"};
        QTest::newRow("CaCO3 %, part ends at C")
            << "CaCO3 %" << false << 4 << QStringList{"Ca", "CO3 ", "%", "20", "Ca", "1", "2", "40.078", "1"};
        QTest::newRow("CaCO3 %, tail too long")
            << "CaCO3 %" << false << 3 << QStringList{"?", "", "%", "-7", "?", "-7", "2", "-1", "-1"};
        QTest::newRow("no symbol") << "Xy %" << false << -1
                                   << QStringList{"", "Xy ", "%", "0", "", "-7", "2", "-1", "-1"};
        QTest::newRow("no symbol, too long")
            << "Xy %" << false << 2 << QStringList{"?", "?", "%", "-7", "?", "-7", "2", "-1", "-1"};
        QTest::newRow("three-letter symbol read as U")
            << "Unq %" << false << -1 << QStringList{"U", "nq ", "%", "92", "U", "1", "2", "238.0289", "1"};
    }
    void splits()
    {
        QFETCH(QString, label);
        QFETCH(bool, unitRequired);
        QFETCH(int, maxLength);
        QFETCH(QStringList, outputs);
        QLocale::setDefault(QLocale::c());
        Engine engine;
        StripOutputs actual;
        actual.strip(engine, label, unitRequired, qint16(maxLength));
        QCOMPARE(actual.texts(), outputs);
    }

    // A lone point behind the symbol: the split fails after writing the texts and the form.
    void unreadableElementPartFails()
    {
        Engine engine;
        StripOutputs actual;
        try {
            actual.strip(engine, QStringLiteral("Fe.%"), false, -1);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.code(), Error::Code::SubscriptOutOfRange);
        }
        QCOMPARE(actual.texts(), (QStringList{"Fe.", "", "%", "26", "Fe", "1", "2", "-1", "-1"}));
    }

    void longElementPartOverflows()
    {
        Engine engine;
        StripOutputs actual;
        try {
            actual.strip(engine, "Fe" + QString(40000, QLatin1Char('2')), false, -1);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.code(), Error::Code::Overflow);
        }
    }
};

QTEST_APPLESS_MAIN(InputSplittingTest)
#include "tst_input_splitting.moc"
