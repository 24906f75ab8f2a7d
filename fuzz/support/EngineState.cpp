#include "EngineState.h"

#include "Invariants.h"

#include <QelCnv/Engine.h>

#include "conversion/EngineParts.h"

#include <array>

EngineState EngineState::of(const QelCnv::Engine &engine)
{
    return {engine.Separator(), engine.ShowOutput(), engine.reportText()};
}

namespace {

// The element arrays and the unit table. The lists share their data with the
// engine's while neither changes, so comparing them costs next to nothing.
struct Tables {
    QList<QString> symbols;
    QList<float> weights;
    QList<double> oxideStates;
    QList<QString> unitNames;
    QList<QVariant> unitFactors;

    static Tables of(const QelCnv::Engine &engine)
    {
        const QelCnv::ElementData &elements = partsOf(engine).elements;
        Tables tables{elements.ElementSymbols,
                      elements.AtomicWeights,
                      {},
                      partsOf(engine).units.UnitNames,
                      partsOf(engine).units.UnitFactors};
        for (int slot = 0; slot <= QelCnv::ElementData::kSlotCount; ++slot)
            tables.oxideStates.append(elements.oxideState(slot));
        return tables;
    }
};

bool oxideStatesKept(const QelCnv::ElementData &elements, const QList<double> &first)
{
    for (int slot = 0; slot <= QelCnv::ElementData::kSlotCount; ++slot)
        if (elements.oxideState(slot) != first[slot])
            return false;
    return true;
}

// The engine with its tables as they were before its first call.
struct SharedEngine {
    QelCnv::Engine engine;
    Tables first = Tables::of(engine);

    static SharedEngine &instance()
    {
        static SharedEngine shared;
        return shared;
    }
};

void requireTablesKept(const QelCnv::Engine &engine)
{
    const Tables &first = SharedEngine::instance().first;
    const QelCnv::ElementData &elements = partsOf(engine).elements;
    require(elements.ElementSymbols == first.symbols && elements.AtomicWeights == first.weights
                && oxideStatesKept(elements, first.oxideStates),
            "the element arrays never change");
    require(partsOf(engine).units.UnitNames == first.unitNames
                && partsOf(engine).units.UnitFactors == first.unitFactors,
            "the unit table never changes");
}

} // namespace

QelCnv::Engine &sharedEngine() { return SharedEngine::instance().engine; }

void requireStateKept(const QelCnv::Engine &engine, const EngineState &before)
{
    const EngineState after = EngineState::of(engine);
    require(after.separator == before.separator, "the separator changes only when written", after.separator);
    require(after.showOutput == before.showOutput, "the report switch changes only when written");
    requireTablesKept(engine);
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
