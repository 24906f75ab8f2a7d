// Engines on two threads at once, one each, answer exactly as one engine alone;
// one engine shared by two threads is told by the checking builds (WrongThread).
// Built with ThreadSanitizer by `make test-tsan`, which also reports any data race.
#include <QelCnv/Constants.h>
#include <QelCnv/Engine.h>

#include <QtTest>

#include <QElapsedTimer>

#include <array>
#include <atomic>
#include <thread>

using namespace QelCnv;

namespace {

const QStringList kFormulas{"CaCO3", "CuSO4*5H2O", "K3[Fe(CN)6]", "Fe0.95O", "(Mg,Fe)2SiO4", "Xx2O", "Na+", "Al2O3"};

struct Conversion {
    const char *input;
    const char *value;
    const char *output;
    qint16 digits;
};
const std::array kConversions{Conversion{"Fe/%", "10", "Fe2O3/ppm", 0},
                              Conversion{"Fe2O3/%", "12.1", "Fe/ppm", AutomaticDigits},
                              Conversion{"NaCl/g/l", "9", "Na/%", AutomaticDigits},
                              Conversion{"SiO2/%", "49.2", "Si/%", 4}, Conversion{"Fe2O3/%", "10", "SiO2/%", 2}};

// Every answer of a piece of work, comparable as a whole.
struct Answers {
    QList<Composition> analyses;
    QStringList texts;
    bool operator==(const Answers &) const = default;
};

using Work = Answers (*)(Engine &);

Answers analysesAndReports(Engine &engine)
{
    Answers answers;
    engine.setShowOutput(true);
    for (const QString &formula : kFormulas) {
        answers.analyses << engine.Analyse(formula, Basis::Oxide);
        QList<QString> elements;
        QList<qint16> slotNumbers;
        QList<float> atoms, atomic, weight;
        float mass = 0;
        bool failed = false;
        engine.SolveCompound(formula, elements, slotNumbers, atoms, atomic, weight, 1, mass, failed);
        answers.texts << engine.reportText() << QString::number(engine.IsCompound(formula));
    }
    return answers;
}

Answers conversionsAndRounding(Engine &engine)
{
    Answers answers;
    for (const Conversion &c : kConversions) {
        QString value;
        qint16 digits = c.digits;
        engine.Convert2(QString::fromLatin1(c.input), QString::fromLatin1(c.value), QString::fromLatin1(c.output),
                        value, digits);
        answers.texts << value << QString::number(digits)
                      << QString::number(
                             engine.ConversionFactor(QString::fromLatin1(c.input), QString::fromLatin1(c.output)));
    }
    answers.texts << engine.Round(2.345, 2).toString() << engine.Round(QStringLiteral("17.5"), -1).toString();
    return answers;
}

} // namespace

Q_DECLARE_METATYPE(Work)

class EngineThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void twoEnginesOnTwoThreads_data()
    {
        QTest::addColumn<Work>("work");
        QTest::newRow("analyses and reports") << Work(analysesAndReports);
        QTest::newRow("conversions and rounding") << Work(conversionsAndRounding);
    }
    void twoEnginesOnTwoThreads()
    {
        QFETCH(Work, work);
        Engine alone;
        const Answers expected = work(alone);
        constexpr int kRounds = 20;
        std::array<int, 2> sameAnswers{};
        const auto worker = [&](int &same) {
            Engine engine;
            for (int round = 0; round < kRounds; ++round)
                same += work(engine) == expected ? 1 : 0;
        };
        std::thread first(worker, std::ref(sameAnswers[0]));
        std::thread second(worker, std::ref(sameAnswers[1]));
        first.join();
        second.join();
        QCOMPARE(sameAnswers[0], kRounds);
        QCOMPARE(sameAnswers[1], kRounds);
    }

    // Two threads in one engine at once: the second is refused with WrongThread
    // (Debug and ThreadSanitizer builds), and no answer given is wrong.
    void oneEngineOnTwoThreads()
    {
#ifndef QELCNV_ENGINE_GUARD
        QSKIP("only Debug and ThreadSanitizer builds check the threads inside an engine");
#endif
        const QString formula = QStringLiteral("K3[Fe(CN)6]*3H2O").repeated(40);
        Engine engine;
        const Composition expected = Engine().Analyse(formula, Basis::Oxide);
        std::atomic<int> refused{0};
        std::atomic<int> wrong{0};
        std::atomic<bool> stop{false};
        const auto worker = [&] {
            QElapsedTimer timer;
            timer.start();
            while (!stop && timer.elapsed() < 20000) {
                try {
                    if (!(engine.Analyse(formula, Basis::Oxide) == expected))
                        ++wrong;
                } catch (const Error &error) {
                    if (error.code() == Error::Code::WrongThread && ++refused >= 10)
                        stop = true;
                }
            }
        };
        std::thread first(worker);
        std::thread second(worker);
        first.join();
        second.join();
        QCOMPARE(wrong.load(), 0);
        QVERIFY(refused.load() >= 10);
        // The engine is whole afterwards, and a thread of its own may use it again.
        QVERIFY(engine.Analyse(formula, Basis::Oxide) == expected);
    }
};

QTEST_APPLESS_MAIN(EngineThreadsTest)
#include "tst_engine_threads.moc"
