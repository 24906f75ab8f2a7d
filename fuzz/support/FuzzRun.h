#pragma once

#include "EngineState.h"
#include "FuzzInput.h"

namespace QelCnv {
class Engine;
}

// Texts grow by repetition up to beyond the 16-bit positions of the engine, for
// one input in kLongTextSample; the others are cut to kShortTextLength, before
// and after repeating. A long text costs a hundred short ones (a finding per
// doubtful stretch, each with its sentence), and the corpus fills with them
// once the fuzzer learns to grow them; sampled, they keep their coverage (the
// same input is always long or never) without setting the pace of every run.
constexpr qsizetype kMaxRepeatedLength = 40000;
constexpr qsizetype kShortTextLength = 256;
constexpr uint32_t kLongTextSample = 32;
constexpr uint32_t kLongTextSalt = 0x4c6f6e67;
// Checks that call a member again only to see the same answer (the same text
// once more, under the other locale, behind a group) run for texts up to the
// longest input; the longer, repeated texts cost most per call and keep their
// other checks.
constexpr qsizetype kLongestRecheckedText = 4096;

/*!
 * One run of a target on the shared engine: applies the input's settings line
 * (report switch, locale), remembers the engine's state, and checks after the
 * fuzzed call that the state was kept and, at the end, for a sample of the
 * inputs (kReferenceSample), that later analyses are undisturbed.
 */
class FuzzRun {
public:
    explicit FuzzRun(FuzzInput &input);

    QelCnv::Engine &engine() { return m_engine; }
    const FuzzInput::Settings &settings() const { return m_settings; }
    // The text as the settings line repeats it, cut short unless the input is in the long-text sample.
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
    bool m_checksReferences;
    bool m_longText;
};
