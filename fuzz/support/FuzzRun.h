#pragma once

#include "EngineState.h"
#include "FuzzInput.h"

namespace QelCnv {
class Engine;
}

// Texts grow by repetition up to beyond the 16-bit positions of the engine.
constexpr qsizetype kMaxRepeatedLength = 40000;

/*!
 * One run of a target on the shared engine: applies the input's settings line
 * (report switch, locale), remembers the engine's state, and checks after the
 * fuzzed call that the state was kept and, at the end, that later analyses
 * are undisturbed.
 */
class FuzzRun {
public:
    explicit FuzzRun(FuzzInput &input);

    QelCnv::Engine &engine() { return m_engine; }
    const FuzzInput::Settings &settings() const { return m_settings; }
    // The text as the settings line repeats it.
    QString repeated(const QString &text) const;

    // Writes the separator property as a host would, before the fuzzed call.
    void writeSeparator(const QString &separator);

    // Call right after the fuzzed member, before any other call.
    void requireStateKept() const;
    void finish();

private:
    QelCnv::Engine &m_engine;
    FuzzInput::Settings m_settings;
    EngineState m_before;
};
