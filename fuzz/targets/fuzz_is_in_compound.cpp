// IsInCompound. Input lines: settings, element, compound.
#include "FuzzRun.h"
#include "Invariants.h"

#include <QelCnv/Engine.h>

namespace {

// The lowest element of `element` occurs in `compound`, both read by the formula analysis.
bool expectedAnswer(const SolveResult &element, const SolveResult &compound)
{
    if (element.error || compound.error || element.elementSlots.size() < 2)
        return false;
    return compound.elementSlots.mid(1).contains(element.elementSlots[1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FuzzRun run(input);
    const QString element = input.line();
    const QString compound = run.repeated(input.rest());

    const bool result = run.engine().IsInCompound(element, compound);
    run.requireStateKept();

    const SolveResult elementAnalysis = solve(run.engine(), element, 0);
    const SolveResult compoundAnalysis = solve(run.engine(), compound, 0);
    require(result == expectedAnswer(elementAnalysis, compoundAnalysis), "the answer agrees with the analyses",
            element + QLatin1Char('|') + compound.left(200));
    require(run.engine().IsInCompound(element, element) == expectedAnswer(elementAnalysis, elementAnalysis),
            "a formula holds its own element", element);
    run.finish();
    return 0;
}
