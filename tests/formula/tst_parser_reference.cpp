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

QString randomSequence(QRandomGenerator &random, int depth);

// A bracket group of any kinds, mostly paired, with an optional multiplier.
QString randomGroup(QRandomGenerator &random, int depth)
{
    static const QStringList openings = {"(", "[", "("};
    static const QStringList closings = {")", "]", "]"};
    static const QStringList multipliers = {"", "", "2", "3", "0.5", "1.5", "10", "0", "."};
    const QString inner = randomSequence(random, depth + 1);
    const QString open = openings[random.bounded(int(openings.size()))];
    const QString close = random.bounded(10) == 0 ? QString() : closings[random.bounded(int(closings.size()))];
    return open + inner + close + multipliers[random.bounded(int(multipliers.size()))];
}

QString randomSequence(QRandomGenerator &random, int depth)
{
    static const QStringList pieces = {
        "H", "He", "C", "Ca", "Co", "O", "N", "Na", "Nb", "Fe", "U", "Unq", "Cl", "S", "Sn", "Xx", "CO",
        "2", "0", "12", "3", "0.5", ".", "1.5", "*", " ", "x", "e", "a", ")", "]",
        QString::fromUtf8("·"), QString::fromUtf8("₂"), QString::fromUtf8("é"), "7", "10",
    };
    QString formula;
    const int length = random.bounded(0, depth == 0 ? 12 : 5);
    for (int i = 0; i < length; ++i) {
        if (depth < 4 && random.bounded(4) == 0)
            formula += randomGroup(random, depth);
        else if (random.bounded(12) != 0 || depth > 0)
            formula += pieces[random.bounded(int(pieces.size()) - 6)];
        else
            formula += pieces[random.bounded(int(pieces.size()))];
    }
    return formula;
}

QString randomFormula(QRandomGenerator &random) { return randomSequence(random, 0); }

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
            QCOMPARE(actual.workingFormula.toString(), expected.workingFormula);
            QCOMPARE(QList<int>(actual.elementSlots.cbegin(), actual.elementSlots.cend()), expected.slotNumbers);
            QCOMPARE(QList<float>(actual.counts.cbegin(), actual.counts.cend()), expected.counts);
        }
        QVERIFY2(parsedWithGroups > 1000, "the generator must reach grouped formulas");
    }
};

QTEST_APPLESS_MAIN(ParserReferenceTest)
#include "tst_parser_reference.moc"
