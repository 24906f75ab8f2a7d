// The weight tables of the in-memory element copy: the element table's own and
// the standard atomic weights of 2021, checked row by row against the
// published table (QELCNV_SHARED_DIR/data/standard-atomic-weights-2021.tsv).
#include <QelCnv/Checked.h>
#include "elements/ElementData.h"
#include "elements/ElementGrid.h"

#include <QtTest>

#include <QFile>
#include <QSet>

using namespace QelCnv;

namespace {

QString sharedDir()
{
    const QString fromEnvironment = qEnvironmentVariable("QELCNV_SHARED_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(QELCNV_DEFAULT_SHARED_DIR) : fromEnvironment;
}

struct PublishedWeight {
    int atomicNumber;
    QString symbol;
    double weight;
};

// The rows of the published table; empty when the file is absent.
QList<PublishedWeight> publishedWeights(const QString &path)
{
    QList<PublishedWeight> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList cells = line.split(QLatin1Char('\t'));
        bool isRow = false;
        const int atomicNumber = cells.value(0).toInt(&isRow);
        if (line.startsWith(QLatin1Char('#')) || !isRow || cells.size() < 3)
            continue;
        rows.append({atomicNumber, cells[1], cells[2].toDouble()});
    }
    return rows;
}

ElementData loadedElements()
{
    ElementData elements;
    elements.load();
    return elements;
}

} // namespace

class AtomicWeightTablesTest : public QObject {
    Q_OBJECT
private slots:
    void standardWeightsMatchThePublishedTable()
    {
        const QString path = sharedDir() + QStringLiteral("/data/standard-atomic-weights-2021.tsv");
        const QList<PublishedWeight> rows = publishedWeights(path);
        if (rows.isEmpty())
            QSKIP(
                qPrintable(QStringLiteral("%1 is absent; set QELCNV_SHARED_DIR to check the 2021 weights").arg(path)));
        ElementData elements = loadedElements();
        elements.useWeights(WeightTable::Standard2021);
        QSet<int> published;
        for (const PublishedWeight &row : rows) {
            QCOMPARE(elements.ElementSymbols[row.atomicNumber], row.symbol);
            QCOMPARE(elements.AtomicWeights[row.atomicNumber], Checked::toSingle(row.weight));
            published.insert(row.atomicNumber);
        }
        // Elements without a standard weight keep the element table's.
        const ElementData builtIn = loadedElements();
        for (int slot = 1; slot <= ElementData::kSlotCount; ++slot) {
            if (!published.contains(slot))
                QCOMPARE(elements.AtomicWeights[slot], builtIn.AtomicWeights[slot]);
        }
        QCOMPARE(published.size(), 84);
    }

    void switchingBackRestoresTheBuiltInWeights()
    {
        const ElementData builtIn = loadedElements();
        ElementData elements = loadedElements();
        QCOMPARE(elements.weightTable(), WeightTable::BuiltIn);
        elements.useWeights(WeightTable::Standard2021);
        QCOMPARE(elements.AtomicWeights[3], 6.94f);                      // Li: 6.941 built in
        QCOMPARE(elements.AtomicWeights[43], builtIn.AtomicWeights[43]); // Tc has no standard weight
        elements.useWeights(WeightTable::BuiltIn);
        QCOMPARE(elements.AtomicWeights, builtIn.AtomicWeights);
    }

    void tableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("built-in") << QStringLiteral("built-in") << true;
        QTest::newRow("2021") << QStringLiteral("2021") << true;
        QTest::newRow("other case") << QStringLiteral("Built-in") << false;
        QTest::newRow("blank around") << QStringLiteral(" 2021") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void tableNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        const std::optional<WeightTable> table = weightTableNamed(name);
        QCOMPARE(table.has_value(), known);
        if (known)
            QCOMPARE(weightTableName(*table), name);
    }
};

QTEST_GUILESS_MAIN(AtomicWeightTablesTest)
#include "tst_atomic_weight_tables.moc"
