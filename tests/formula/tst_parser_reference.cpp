// The one-pass parser against the word-for-word element scan, on generated formulas.
#include "FormulaGenerator.h"
#include "LiteralParser.h"

#include <QelCnv/Engine.h>

#include "elements/ElementData.h"
#include "elements/ElementGrid.h"
#include "formula/FormulaParser.h"

#include <QelCnv/Error.h>

#include <QRandomGenerator>
#include <QtTest>

using namespace QelCnv;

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
            FormulaCounts actual;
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

    // CheckFormula explains every failed analysis with an error of its own, and
    // finds no error in a formula that solves; every span lies inside the formula.
    void findingsAgreeWithTheAnalysis()
    {
        Engine engine;
        QRandomGenerator random(20261213);
        int failed = 0;
        for (int round = 0; round < 20000; ++round) {
            const QString formula = mutatedFormula(random);
            QList<QString> elements;
            QList<qint16> slotNumbers;
            QList<float> atoms, atomicPercent, weightPercent;
            float molarMass = 0;
            bool error = false;
            engine.SolveCompound(formula, elements, slotNumbers, atoms, atomicPercent, weightPercent, 0, molarMass,
                                 error);
            const QList<Finding> findings = engine.CheckFormula(formula);
            const bool explained = std::any_of(findings.cbegin(), findings.cend(), [](const Finding &f) {
                return f.isError() && f.code != QLatin1String("not-solved");
            });
            QVERIFY2(explained == error, qPrintable(formula));
            for (const Finding &f : findings) {
                QVERIFY2(f.position == -1 ? f.length == 0 : f.position + f.length <= formula.size(),
                         qPrintable(formula));
                QVERIFY2(!f.message.isEmpty(), qPrintable(formula));
            }
            failed += error ? 1 : 0;
        }
        QVERIFY2(failed > 2000 && failed < 18000, "the corpus must hold both kinds");
    }
};

QTEST_APPLESS_MAIN(ParserReferenceTest)
#include "tst_parser_reference.moc"
