#pragma once

#include <QString>

#include <cstdint>

namespace QelCnv {
class Engine;
}

/*!
 * What of the engine must survive every call: the separator, the report
 * switch, the element arrays, the unit table and the report text. Only the
 * property writes change the first two; nothing changes the tables; only an
 * analysis while the report is on changes the report. The tables are
 * compared with the engine's first state, not copied on every call.
 */
struct EngineState {
    QString separator;
    bool showOutput = false;
    QString report;

    static EngineState of(const QelCnv::Engine &engine);
};

// The engine all runs of a target share, so that state left behind by one
// call shows in the next.
QelCnv::Engine &sharedEngine();

// Requires the state kept by the call just made; the report may have changed
// only while it was on, the tables never.
void requireStateKept(const QelCnv::Engine &engine, const EngineState &before);

// One input in this many re-analyses the references (FuzzInput::inSample).
constexpr uint32_t kReferenceSample = 16;

// Requires that reference formulas still analyse as on a new engine: a call
// that failed half-way must not leave working state behind. Switches the
// report off and selects the "." locale. The analyses cost more than most
// fuzzed calls, so they run for a sample of the inputs (kReferenceSample);
// state left behind stays and shows at the next sampled input.
void requireReferencesIntact(QelCnv::Engine &engine);
