// IsCompound. Input lines: settings, text.
#include "FuzzRun.h"
#include "Invariants.h"

#include <QelCnv/Engine.h>

#include <QelCnv/Error.h>

#include <optional>

namespace {

// The 16-bit read position overflows once it passes 32767.
constexpr qsizetype kLongestReadable = 32766;

std::optional<bool> isCompound(QelCnv::Engine &engine, const QString &text)
{
    try {
        return engine.IsCompound(text);
    } catch (const QelCnv::Error &) {
        return std::nullopt; // by design: the overflow reaches the caller
    }
}

// What a text that passes may hold: symbol letters, digits, brackets and the formula marks.
bool onlyFormulaCharacters(const QString &text)
{
    static const QString marks = QString::fromUtf8("()[],.*-·•⋅−₀₁₂₃₄₅₆₇₈₉");
    for (QChar c : text) {
        const bool letterOrDigit = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!letterOrDigit && !marks.contains(c))
            return false;
    }
    return true;
}

bool bracketCountsEqual(const QString &text)
{
    return text.count(QLatin1Char('(')) + text.count(QLatin1Char('['))
        == text.count(QLatin1Char(')')) + text.count(QLatin1Char(']'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FuzzRun run(input);
    const QString text = run.repeated(input.rest());

    const std::optional<bool> result = isCompound(run.engine(), text);
    run.requireStateKept();

    if (!result) {
        require(text.size() > kLongestReadable, "only a text beyond the 16-bit position fails", text.left(80));
    } else {
        require(!*result || onlyFormulaCharacters(text), "a compound holds only formula characters", text);
        require(!*result || bracketCountsEqual(text), "a compound's brackets balance in number", text);
        if (text.size() <= kLongestRecheckedText) {
            // A closed group in front, or a formula behind, changes no symbol of the text.
            require(isCompound(run.engine(), QStringLiteral("(H2O)") + text) == result,
                    "a group in front changes nothing", text);
            require(isCompound(run.engine(), text + QStringLiteral("H2O")) == result,
                    "a formula behind changes nothing", text);
        }
    }
    run.finish();
    return 0;
}
