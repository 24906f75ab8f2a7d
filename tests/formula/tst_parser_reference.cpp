// The one-pass parser against the word-for-word element scan, on generated formulas.
#include "LiteralParser.h"

#include "elements/ElementData.h"
#include "elements/ElementGrid.h"
#include "formula/FormulaParser.h"

#include <QelCnv/Error.h>

#include <QRandomGenerator>
#include <QtTest>

using namespace QelCnv;

namespace {

QString randomFormula(QRandomGenerator &random)
{
    static const QStringList pieces = {
        "H", "He", "C", "Ca", "Co", "O", "N", "Na", "Nb", "Fe", "U", "Unq", "Cl", "S", "Sn", "Xx", "CO",
        "2", "0", "12", "3", "0.5", ".", "1.5", "(", ")", "[", "]", "*", " ", "x", "e", "a",
        QString::fromUtf8("·"), QString::fromUtf8("₂"), QString::fromUtf8("é"), "7", "10",
    };
    QString formula;
    const int length = random.bounded(0, 24);
    for (int i = 0; i < length; ++i)
        formula += pieces[random.bounded(int(pieces.size()))];
    return formula;
}

} // namespace

class ParserReferenceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void sameAnswersAsTheLiteralScan()
    {
        ElementData elements;
        elements.load(ElementGrid());
        FormulaParser parser(elements);
        QRandomGenerator random(20261212);
        int parsedWithGroups = 0;
        for (int round = 0; round < 20000; ++round) {
            const QString formula = randomFormula(random);
            const LiteralResult expected = parseLiterally(elements, formula);
            Composition actual;
            LiteralResult::Outcome outcome = LiteralResult::Outcome::Parsed;
            try {
                if (!parser.parse(formula, actual))
                    outcome = LiteralResult::Outcome::Refused;
            } catch (const Error &) {
                outcome = LiteralResult::Outcome::Failed;
            }
            QVERIFY2(outcome == expected.outcome, qPrintable(formula));
            if (outcome != LiteralResult::Outcome::Parsed)
                continue;
            if (formula.contains(QLatin1Char('(')) || formula.contains(QLatin1Char('[')))
                ++parsedWithGroups;
            QCOMPARE(actual.workingFormula, expected.workingFormula);
            QCOMPARE(QList<int>(actual.elementSlots.cbegin(), actual.elementSlots.cend()), expected.slotNumbers);
            QCOMPARE(QList<float>(actual.counts.cbegin(), actual.counts.cend()), expected.counts);
        }
        QVERIFY2(parsedWithGroups > 1000, "the generator must reach grouped formulas");
    }
};

QTEST_APPLESS_MAIN(ParserReferenceTest)
#include "tst_parser_reference.moc"
