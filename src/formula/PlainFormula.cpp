#include "PlainFormula.h"

#include "ElementCounts.h"
#include "FormulaChars.h"
#include "FormulaParser.h"

#include "../elements/ElementData.h"

#include <QelCnv/Constants.h>

#include <array>

namespace QelCnv {

namespace {

using namespace FormulaChars;

constexpr int kMaxGroups = 16;

// The multipliers of a plain formula's groups, in the order of their openings.
struct PlainGroups {
    std::array<float, kMaxGroups> multipliers;
    int count = 0;
};

// Looks a formula over: whether it has the plain form, and its groups' multipliers.
PlainReading surveyPlain(QStringView text, PlainGroups &groups)
{
    std::array<int, kMaxGroups> open;        // the open groups, innermost last
    std::array<char16_t, kMaxGroups> kinds;  // their opening brackets
    int depth = 0;
    int roundDepth = 0; // open round groups
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (c >= u'0' && c <= u'z' && c != u'[' && c != u']')
            continue; // letters and digits, the bulk of a formula
        if (c == u'(' || c == u'[') {
            // A square group inside a round one is paired otherwise by the general rule.
            if (groups.count == kMaxGroups || (c == u'[' && roundDepth > 0))
                return PlainReading::NotPlain;
            open[depth] = groups.count++;
            kinds[depth++] = c;
            roundDepth += c == u'(';
        } else if (c == u')' || c == u']') {
            const bool round = c == u')';
            if (depth == 0 || kinds[depth - 1] != (round ? u'(' : u'['))
                return PlainReading::NotPlain;
            roundDepth -= round;
            if (!readExactAmount(text, i + 1, groups.multipliers[open[--depth]]))
                return PlainReading::NotPlain;
        } else if (c == u'*') {
            return PlainReading::HydrateMark;
        } else if (c >= 0x80 || isRefused(chars[i])) {
            return PlainReading::NotPlain;
        }
    }
    return depth == 0 ? PlainReading::Read : PlainReading::NotPlain;
}

// Adds every known symbol's count, times the multipliers of the groups around
// it, innermost first, each product rounded to single precision.
bool scanPlain(QStringView text, const PlainGroups &groups, const ElementData &elements, ElementCounts &counts)
{
    std::array<int, kMaxGroups> open;       // the open groups, innermost last
    std::array<float, kMaxGroups> covering; // their multipliers other than 1, innermost last
    int depth = 0;
    int coveringDepth = 0;
    int nextGroup = 0;
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    for (qsizetype p = 0; p < size; ++p) {
        const char16_t c = chars[p].unicode();
        if (c >= u'A' && c <= u'Z') {
            qsizetype end = p + 1;
            while (end < size && chars[end].unicode() >= u'a' && chars[end].unicode() <= u'z')
                ++end;
            const int slot = elements.slotOfSymbol(text, p, end);
            if (slot > 0) {
                float amount = 1.0f;
                if (!readExactAmount(text, end, amount))
                    return false;
                for (int g = coveringDepth - 1; g >= 0; --g) {
                    amount *= covering[g];
                    if (!Checked::isFiniteSingle(amount))
                        return false;
                }
                if (!counts.addFinite(slot, amount))
                    return false;
            }
            p = end - 1;
        } else if (c == u'(' || c == u'[') {
            const int group = nextGroup++;
            open[depth++] = group;
            if (groups.multipliers[group] != 1.0f)
                covering[coveringDepth++] = groups.multipliers[group];
        } else if (c == u')' || c == u']') {
            if (groups.multipliers[open[--depth]] != 1.0f)
                --coveringDepth;
        }
    }
    return true;
}

} // namespace

PlainReading readPlainFormula(QStringView formula, const ElementData &elements, ElementCounts &counts)
{
    if (formula.size() > MaxTextLength)
        return PlainReading::NotPlain;
    PlainGroups groups;
    const PlainReading look = surveyPlain(formula, groups);
    if (look != PlainReading::Read)
        return look;
    counts.clear();
    return scanPlain(formula, groups, elements, counts) ? PlainReading::Read : PlainReading::NotPlain;
}

} // namespace QelCnv
