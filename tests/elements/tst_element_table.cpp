// The element table as the hidden grid holds it, and its in-memory copy.
#include "elements/ElementData.h"
#include "elements/ElementGrid.h"

#include <QtTest>

#include <QRegularExpression>
#include <QSet>

using namespace QelCnv;

namespace {

// A grid of a few hand-made rows, to load tables other than the built-in one.
class SmallGrid final : public GridModel {
public:
    explicit SmallGrid(int elementRows) : m_elementRows(elementRows) {}
    QVariant cellValue(int row, int column) const override
    {
        if (row < 2 || row > m_elementRows + 1)
            return {};
        switch (column) {
        case 1: return double(row - 1);
        case 2: return QStringLiteral("X%1").arg(row - 1);
        case 4: return 2.0 * (row - 1);
        default: return {};
        }
    }
    int GridLastRow() const override { return m_elementRows + 1; }
    int GridLastCol() const override { return 5; }

private:
    int m_elementRows;
};

} // namespace

class ElementTableTest : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("last, comma and blank") << 56
                                               << "Isotopes, Atomic number, Relative atomic weight, Half life -, g/mol, ";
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
        data.load(ElementGrid());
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
        data.load(ElementGrid());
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
        data.load(ElementGrid());
        QCOMPARE(data.oxideState(slot), state);
    }

    void loadingStopsAtTheTableEnd()
    {
        ElementData data;
        data.load(SmallGrid(3));
        QCOMPARE(data.ElementSymbols[3], QStringLiteral("X3"));
        QCOMPARE(data.ElementSymbols[4], QString());
        QCOMPARE(data.AtomicWeights[3], 6.0f);
    }

    void rowsBeyondTheLastSlotAreSkipped()
    {
        ElementData data;
        data.load(SmallGrid(120));
        QCOMPARE(data.ElementSymbols.size(), 107);
        QCOMPARE(data.ElementSymbols[106], QStringLiteral("X106"));
    }

    void emptyTableFindsNoSymbol()
    {
        ElementData data;
        data.load(SmallGrid(0));
        QCOMPARE(data.slotOf(QStringLiteral("H")), 0);
        QCOMPARE(data.ElementSymbols[1], QString());
    }
};

QTEST_APPLESS_MAIN(ElementTableTest)
#include "tst_element_table.moc"
