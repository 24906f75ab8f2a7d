// The element table as the hidden grid holds it, and its in-memory copy;
// its symbols and atomic weights against the element list of the bodr package.
#include "elements/ElementData.h"
#include "elements/ElementGrid.h"

#include <QtTest>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <span>
#include <string>
#include <vector>

using namespace QelCnv;

namespace {

// A table of a few hand-made rows "X1", "X2", ... with weights 2, 4, ..., to
// load tables other than the built-in one.
class SmallTable {
public:
    explicit SmallTable(int elementRows)
    {
        for (int z = 1; z <= elementRows; ++z)
            m_symbols.push_back(QStringLiteral("X%1").arg(z).toStdU16String());
        for (int z = 1; z <= elementRows; ++z)
            m_rows.push_back({z, m_symbols[size_t(z - 1)], u"", 2.0 * z, ElementTableData::kNoOxide});
    }
    std::span<const ElementTableData::ElementRow> rows() const { return m_rows; }

private:
    std::vector<std::u16string> m_symbols;
    std::vector<ElementTableData::ElementRow> m_rows;
};

// The reference: the Blue Obelisk element list that Debian's bodr package installs.
constexpr char kReferencePath[] = "/usr/share/bodr/elements.xml";
const QString kReferenceFile = QString::fromLatin1(kReferencePath);
const QByteArray kReferenceMissing =
    QByteArray(kReferencePath) + " not found; install the Debian package bodr (scripts/install-deps.sh)";

// Elements 1 to 103 carry today's symbols; 104 to 106 keep the placeholder names.
constexpr int kLastNamedElement = 103;
const QStringList kPlaceholderSymbols = {QStringLiteral("Unq"), QStringLiteral("Unp"), QStringLiteral("Unh")};

// Relative difference an atomic weight may have from the reference's mass.
constexpr double kWeightTolerance = 1e-4;

// Weights that knowingly differ from the reference, each with a tolerance
// just above the difference observed against bodr 10.
struct KnownDifference {
    int z;
    double tolerance;
    const char *reason;
};
constexpr KnownDifference kKnownDifferences[] = {
    {3, 1.5e-4, "older standard weight 6.941, reference 6.94"},
    {16, 1.9e-4, "older standard weight 32.066, reference 32.06"},
    {30, 1.6e-4, "older standard weight 65.39, reference 65.38"},
    {32, 2.8e-4, "older standard weight 72.61, reference 72.63"},
    {42, 2.1e-4, "older standard weight 95.94, reference 95.96"},
    {43, 1.04e-2, "mass number 98, reference 97"},
    {88, 1.2e-4, "isotope mass of Ra-226, reference the mass number 226"},
    {89, 1.3e-4, "isotope mass of Ac-227, reference the mass number 227"},
    {93, 2.1e-4, "isotope mass of Np-237, reference the mass number 237"},
    {103, 7.7e-3, "mass number 260, reference 262"},
    {104, 2.3e-2, "mass number 261 of the isotope then known, reference 267"},
    {105, 3.0e-2, "mass number 262 of the isotope then known, reference 270"},
    {106, 3.0e-2, "mass number 263 of the isotope then known, reference 271"},
};

struct ReferenceElement {
    QString symbol;
    double mass = 0.0;
};

/*
 * Reads the CML element list. Each element is an <atom> holding
 *   <scalar dictRef="bo:atomicNumber">Z</scalar>
 *   <label dictRef="bo:symbol" value="Sy"/>
 *   <scalar dictRef="bo:mass">m</scalar>
 * among other properties; atomic number 0 is a dummy ("Xx", mass 0).
 * Returns the elements by atomic number, or sets *error and returns nothing.
 */
QMap<int, ReferenceElement> readReference(QString *error)
{
    QFile file(kReferenceFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QMap<int, ReferenceElement> elements;
    QXmlStreamReader xml(&file);
    bool inAtom = false;
    int z = -1;
    ReferenceElement element;
    bool hasMass = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"atom") {
                inAtom = true;
                z = -1;
                element = {};
                hasMass = false;
                continue;
            }
            if (!inAtom)
                continue;
            const QStringView dictRef = xml.attributes().value(QLatin1String("dictRef"));
            bool ok = true;
            if (xml.name() == u"scalar" && dictRef == u"bo:atomicNumber") {
                z = xml.readElementText().trimmed().toInt(&ok);
            } else if (xml.name() == u"scalar" && dictRef == u"bo:mass") {
                element.mass = xml.readElementText().trimmed().toDouble(&ok); // always C number format
                hasMass = true;
            } else if (xml.name() == u"label" && dictRef == u"bo:symbol") {
                element.symbol = xml.attributes().value(QLatin1String("value")).toString();
            }
            if (!ok) {
                *error = QStringLiteral("unreadable number at line %1").arg(xml.lineNumber());
                return {};
            }
        } else if (xml.isEndElement() && xml.name() == u"atom") {
            inAtom = false;
            if (z < 0 || element.symbol.isEmpty() || !hasMass || elements.contains(z)) {
                *error = QStringLiteral("incomplete or repeated atom ending at line %1").arg(xml.lineNumber());
                return {};
            }
            elements.insert(z, element);
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return {};
    }
    return elements;
}

} // namespace

class ElementTableTest : public QObject {
    Q_OBJECT
private:
    QMap<int, ReferenceElement> m_reference;
    QString m_referenceError;

private slots:
    void initTestCase()
    {
        if (QFile::exists(kReferenceFile))
            m_reference = readReference(&m_referenceError);
    }

    void headers_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("header");
        QTest::newRow("atomic number") << 1 << "Atomic Number";
        QTest::newRow("oxide state") << 5 << "Oxidation States with Oxide";
        QTest::newRow("trailing blank") << 23 << "Crystal Structure ";
        QTest::newRow("ionic radii 1") << 32 << QString::fromUtf8("Ionic Radii in Crystals (Oxidation state 1) Å");
        QTest::newRow("ionic radii 7") << 38 << QString::fromUtf8("Ionic Radii in Crystals (Oxidation state 7) Å");
        QTest::newRow("two blanks") << 48 << "Gibbs Energy of Formation  298.15 K Gas kJ/mol";
        QTest::newRow("last, comma and blank")
            << 56 << "Isotopes, Atomic number, Relative atomic weight, Half life -, g/mol, ";
    }
    void headers()
    {
        QFETCH(int, column);
        QFETCH(QString, header);
        QCOMPARE(ElementGrid().GridCellText(1, column), header);
    }

    void cells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("H symbol") << 2 << 2 << "H" << 0.0;
        QTest::newRow("Unh name") << 107 << 3 << "(Unnilhexium)" << 0.0;
        QTest::newRow("Tc weight") << 44 << 4 << "98" << 98.0;
        QTest::newRow("Ar oxide is text") << 19 << 5 << "-" << 0.0;
        QTest::newRow("O electron configuration") << 9 << 9 << "1s22s2p4" << 0.0;
        QTest::newRow("O crust content") << 9 << 42 << "461000" << 461000.0;
        QTest::newRow("Fe lattice") << 27 << 39 << "a 0.28665, c 0.36467, d 0.29315, e 0.2468" << 0.0;
        QTest::newRow("Fe empty cell") << 27 << 47 << "" << 0.0;
        QTest::newRow("U half-life") << 93 << 55 << "4.47E9 a" << 0.0;
        QTest::newRow("U isotopes") << 93 << 56 << "233, 233.0396, 1.592E5 a" << 0.0;
        QTest::newRow("row after the table") << 108 << 1 << "" << 0.0;
    }
    void cells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(double, number);
        const ElementGrid grid;
        QCOMPARE(grid.GridCellText(row, column), text);
        QCOMPARE(grid.GridCellNumber(row, column), number);
    }

    void loadedCopy()
    {
        ElementData data;
        data.load();
        QCOMPARE(data.ElementSymbols.size(), 107);
        QCOMPARE(data.ElementSymbols[0], QString());
        QCOMPARE(data.ElementSymbols[1], QStringLiteral("H"));
        QCOMPARE(data.ElementSymbols[26], QStringLiteral("Fe"));
        QCOMPARE(data.ElementSymbols[106], QStringLiteral("Unh"));
        QCOMPARE(data.AtomicWeights[0], 0.0f);
        QCOMPARE(data.AtomicWeights[8], float(15.9994));
        QCOMPARE(data.AtomicWeights[43], 98.0f);
    }

    // The parser reads a symbol as an upper-case letter and every lower-case letter behind it.
    void symbolsAreUniqueAndWellFormed()
    {
        ElementData data;
        data.load();
        const QRegularExpression form(QStringLiteral("^[A-Z][a-z]{0,2}$"));
        QSet<QString> seen;
        for (int slot = 1; slot <= ElementData::kSlotCount; ++slot) {
            const QString &symbol = data.ElementSymbols[slot];
            QVERIFY2(form.match(symbol).hasMatch(), qPrintable(symbol));
            QVERIFY2(!seen.contains(symbol), qPrintable(symbol));
            seen.insert(symbol);
            QCOMPARE(data.slotOf(symbol), slot);
            QCOMPARE(symbol.size() == 3, slot >= 104);
        }
    }

    void oxideStates_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("state");
        QTest::newRow("oxygen") << 8 << -2.0;
        QTest::newRow("helium") << 2 << 0.0;
        QTest::newRow("argon, text") << 18 << 0.0;
        QTest::newRow("iron") << 26 << 3.0;
        QTest::newRow("manganese") << 25 << 2.0;
        QTest::newRow("chromium") << 24 << 3.0;
        QTest::newRow("nitrogen") << 7 << 4.0;
        QTest::newRow("sulfur") << 16 << 2.0;
        QTest::newRow("chlorine") << 17 << -1.0;
        QTest::newRow("bromine") << 35 << 5.0;
        for (int slot = 99; slot <= 106; ++slot)
            QTest::addRow("slot %d, text", slot) << slot << 0.0;
    }
    void oxideStates()
    {
        QFETCH(int, slot);
        QFETCH(double, state);
        ElementData data;
        data.load();
        QCOMPARE(data.oxideState(slot), state);
    }

    void symbolsMatchTheReference()
    {
        if (!QFile::exists(kReferenceFile))
            QSKIP(kReferenceMissing.constData());
        QVERIFY2(m_referenceError.isEmpty(), qPrintable(m_referenceError));
        QCOMPARE(m_reference.value(0).symbol, QStringLiteral("Xx"));

        const ElementGrid grid;
        QStringList mismatches;
        for (int z = 1; z <= kLastNamedElement; ++z) {
            const QString symbol = grid.GridCellText(z + 1, 2);
            if (!m_reference.contains(z) || m_reference.value(z).symbol != symbol)
                mismatches << QStringLiteral("Z %1: %2 vs %3").arg(z).arg(symbol, m_reference.value(z).symbol);
        }
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
        for (int i = 0; i < kPlaceholderSymbols.size(); ++i)
            QCOMPARE(grid.GridCellText(kLastNamedElement + 2 + i, 2), kPlaceholderSymbols[i]);
    }

    void weightsMatchTheReference_data()
    {
        if (!QFile::exists(kReferenceFile))
            QSKIP(kReferenceMissing.constData());
        QTest::addColumn<int>("z");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("reason");
        QMap<int, KnownDifference> known;
        for (const KnownDifference &difference : kKnownDifferences)
            known.insert(difference.z, difference);
        const ElementGrid grid;
        for (int z = 1; z <= ElementData::kSlotCount; ++z) {
            const QString symbol = grid.GridCellText(z + 1, 2);
            if (known.contains(z))
                QTest::addRow("%s (Z %d), known difference", qPrintable(symbol), z)
                    << z << known[z].tolerance << QString::fromLatin1(known[z].reason);
            else
                QTest::addRow("%s (Z %d)", qPrintable(symbol), z) << z << kWeightTolerance << QString();
        }
    }
    void weightsMatchTheReference()
    {
        QFETCH(int, z);
        QFETCH(double, tolerance);
        QFETCH(QString, reason);
        QVERIFY2(m_referenceError.isEmpty(), qPrintable(m_referenceError));
        QVERIFY(m_reference.contains(z));

        const double weight = ElementGrid().GridCellNumber(z + 1, 4);
        const double mass = m_reference.value(z).mass;
        QVERIFY(mass > 0.0);
        const double difference = std::abs(weight - mass) / mass;
        const QString message = QStringLiteral("weight %1, reference %2, relative difference %3")
                                    .arg(weight, 0, 'g', 10)
                                    .arg(mass, 0, 'g', 10)
                                    .arg(difference, 0, 'e', 3);
        QVERIFY2(difference <= tolerance, qPrintable(message));
        // A listed row must still differ, or its wider tolerance hides nothing.
        if (!reason.isEmpty())
            QVERIFY2(difference > kWeightTolerance, qPrintable(message + QStringLiteral(" (listed: ") + reason + u')'));
    }

    void loadingStopsAtTheTableEnd()
    {
        ElementData data;
        data.load(SmallTable(3).rows());
        QCOMPARE(data.ElementSymbols[3], QStringLiteral("X3"));
        QCOMPARE(data.ElementSymbols[4], QString());
        QCOMPARE(data.AtomicWeights[3], 6.0f);
    }

    void rowsBeyondTheLastSlotAreSkipped()
    {
        ElementData data;
        data.load(SmallTable(120).rows());
        QCOMPARE(data.ElementSymbols.size(), 107);
        QCOMPARE(data.ElementSymbols[106], QStringLiteral("X106"));
    }

    void emptyTableFindsNoSymbol()
    {
        ElementData data;
        data.load(SmallTable(0).rows());
        QCOMPARE(data.slotOf(QStringLiteral("H")), 0);
        QCOMPARE(data.ElementSymbols[1], QString());
    }
};

QTEST_APPLESS_MAIN(ElementTableTest)
#include "tst_element_table.moc"
