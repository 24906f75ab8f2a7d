// SolveCompound on both bases. Input lines: settings, WtAsOx, formula.
#include "FuzzRun.h"
#include "Invariants.h"

#include <QelCnv/Engine.h>

namespace {

void requireRefusalKeepsOutputs(const SolveResult &result)
{
    SolveResult kept = SolveResult::prefilled();
    kept.error = true;
    require(result == kept, "a refused formula keeps the caller's lists and molar mass");
}

// Counts read "." as their decimal point under every locale: the locale cannot change the analysis.
void requireLocaleIndependent(FuzzRun &run, const QString &formula, qint16 basis, const SolveResult &result)
{
    useDecimalComma(!run.settings().decimalComma);
    const SolveResult other = solve(run.engine(), formula, basis);
    useDecimalComma(run.settings().decimalComma);
    require(other == result, "the analysis does not depend on the decimal separator", formula);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FuzzRun run(input);
    const qint16 basis = input.int16();
    const QString formula = run.repeated(input.rest());

    const SolveResult result = solve(run.engine(), formula, basis);
    run.requireStateKept();

    // Failing or not, the lists are re-created together or not at all.
    require(listsOfSize(result, result.elements.size()), "lists of equal length", formula);
    if (hasRefusedCharacter(formula))
        requireRefusalKeepsOutputs(result);
    else if (basis == 1)
        requireOxideBasis(result, solve(run.engine(), formula, 0));
    else if (!result.error)
        requireElementBasis(run.engine(), result);
    if (formula.size() <= kLongestRecheckedText) {
        require(solve(run.engine(), formula, basis) == result, "the same formula gives the same answer", formula);
        requireLocaleIndependent(run, formula, basis, result);
    }
    run.finish();
    return 0;
}
