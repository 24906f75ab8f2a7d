// SolveComplex. Input lines: settings, GetCompoundNo, complex formula.
#include "FuzzRun.h"
#include "Invariants.h"

#include <QelCnv/Engine.h>

#include <algorithm>

namespace {

constexpr qint16 kUnwrittenCount = -7;
const QString kUnwrittenText = QStringLiteral("caller");
// Simple compounds checked per input, from the first and the last.
constexpr qint16 kCompoundsChecked = 4;

struct Complex {
    qint16 count = kUnwrittenCount;
    qint16 number = 0;
    QString simple = kUnwrittenText;
};

Complex solveComplex(QelCnv::Engine &engine, const QString &text, qint16 number)
{
    Complex result;
    result.number = number;
    engine.SolveComplex(text, result.count, result.number, result.simple);
    return result;
}

bool isSubsequence(const QString &part, const QString &whole)
{
    qsizetype i = 0;
    for (QChar c : whole) {
        if (i < part.size() && part[i] == c)
            ++i;
    }
    return i == part.size();
}

// A simple compound is the complex one with alternatives left out (nested
// groups inside a left-out alternative go with it), and lists no alternatives
// of its own.
void requireSimpleCompound(QelCnv::Engine &engine, const QString &text, const QString &simple)
{
    const QString detail = text.left(200) + QLatin1String(" -> ") + simple.left(200);
    require(isSubsequence(simple, text), "a simple compound leaves characters out, adds none", detail);
    const Complex again = solveComplex(engine, simple, 1);
    require(again.count == 1 && again.number == 1 && again.simple == simple, "a simple compound is its own only one",
            detail);
}

void requireWithCommas(QelCnv::Engine &engine, const QString &text, qint16 asked, const Complex &result)
{
    if (result.count == kUnwrittenCount) {
        // Brackets that do not pair, or a count beyond 16 bits: nothing is written.
        require(result.number == asked && result.simple == kUnwrittenText, "a failure writes nothing");
        return;
    }
    require(result.count >= 1, "a positive number of simple compounds");
    require(result.number == asked, "the number asked for is kept");
    if (asked < 1 || asked > result.count)
        require(result.simple.isEmpty(), "a number out of range gives no compound");
    const qint16 checked = std::min(result.count, kCompoundsChecked);
    for (qint16 k = 1; k <= checked; ++k) {
        for (qint16 number : {k, qint16(result.count - k + 1)}) {
            const Complex one = solveComplex(engine, text, number);
            require(one.count == result.count, "the number of compounds does not depend on the one asked for");
            requireSimpleCompound(engine, text, one.simple);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FuzzRun run(input);
    const qint16 asked = input.int16();
    const QString text = run.repeated(input.rest());

    const Complex result = solveComplex(run.engine(), text, asked);
    run.requireStateKept();

    if (!text.contains(QLatin1Char(',')))
        require(result.count == 1 && result.number == 1 && result.simple == text, "no comma: the formula itself");
    else
        requireWithCommas(run.engine(), text, asked, result);
    run.finish();
    return 0;
}
