#include "EngineState.h"

#include "Invariants.h"

#include <QelCnv/Engine.h>

#include "conversion/EngineCore.h"

#include <array>

EngineState EngineState::of(const QelCnv::Engine &engine)
{
    EngineState state;
    state.separator = engine.Separator();
    state.showOutput = engine.ShowOutput();
    state.symbols = coreOf(engine).elements().ElementSymbols;
    state.weights = coreOf(engine).elements().AtomicWeights;
    for (int slot = 0; slot <= QelCnv::ElementData::kSlotCount; ++slot)
        state.oxideStates.append(coreOf(engine).elements().oxideState(slot));
    state.unitNames = coreOf(engine).units().UnitNames;
    state.unitFactors = coreOf(engine).units().UnitFactors;
    state.report = engine.reportText();
    return state;
}

QelCnv::Engine &sharedEngine()
{
    static QelCnv::Engine engine;
    return engine;
}

void requireStateKept(const QelCnv::Engine &engine, const EngineState &before)
{
    const EngineState after = EngineState::of(engine);
    require(after.separator == before.separator, "the separator changes only when written", after.separator);
    require(after.showOutput == before.showOutput, "the report switch changes only when written");
    require(after.symbols == before.symbols && after.weights == before.weights && after.oxideStates == before.oxideStates,
            "the element arrays never change");
    require(after.unitNames == before.unitNames && after.unitFactors == before.unitFactors,
            "the unit table never changes");
    require(before.showOutput || after.report == before.report, "the report changes only while it is on");
}

namespace {

struct Reference {
    const char *formula;
    qint16 basis;
};

// Hydrate, nested and mixed brackets and a fractional count; and the oxide basis, which converts.
constexpr std::array<Reference, 2> kReferences = {{
    {"K3[Fe(CN]6)*0.5H2O", 0},
    {"CaCO3", 1},
}};

} // namespace

void requireReferencesIntact(QelCnv::Engine &engine)
{
    engine.setShowOutput(false);
    useDecimalComma(false);
    static const std::array<SolveResult, kReferences.size()> expected = [] {
        QelCnv::Engine fresh;
        std::array<SolveResult, kReferences.size()> results;
        for (size_t i = 0; i < kReferences.size(); ++i)
            results[i] = solve(fresh, QString::fromLatin1(kReferences[i].formula), kReferences[i].basis);
        return results;
    }();
    for (size_t i = 0; i < kReferences.size(); ++i) {
        const QString formula = QString::fromLatin1(kReferences[i].formula);
        require(solve(engine, formula, kReferences[i].basis) == expected[i], "a later analysis is not disturbed",
                formula);
    }
}
