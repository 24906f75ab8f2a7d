#include "PlainFormula.h"

#include "ElementCounts.h"
#include "FormulaChars.h"
#include "FormulaParser.h"

#include "../elements/ElementData.h"

#include <QelCnv/Constants.h>

#include <algorithm>
#include <array>

namespace QelCnv {

using namespace FormulaChars;

// The lists a reading works in, each with room for `room` groups. The sizes
// in use are the reading's own locals, which the compiler keeps in registers.
template <typename OpenGroup>
struct PlainLists {
    float *multipliers; // per group, in the order of the openings
    OpenGroup *open;    // the open groups, innermost last
    float *covering;    // their multipliers other than 1, innermost last
    int room;
};

namespace {

// How a look at a formula ended: as a PlainReading, or with more groups than the lists hold.
// A reading is inlined at both of its calls, so that with the lists in place
// the compiler sees them whole.
enum class Look { Plain, HydrateMark, NotPlain, ListsFull };

// Looks a formula over: whether it has the plain form, and its groups' multipliers.
template <typename OpenGroup>
[[gnu::always_inline]] inline Look survey(QStringView text, const PlainLists<OpenGroup> lists)
{
    float *const multipliers = lists.multipliers;
    OpenGroup *const open = lists.open;
    const int room = lists.room;
    int groups = 0;
    int depth = 0;
    int roundDepth = 0; // open round groups
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (isBulk(c))
            continue;
        if (c == u'(' || c == u'[') {
            const bool round = c == u'(';
            // A square group inside a round one is paired otherwise by the general rule.
            if (!round && roundDepth > 0)
                return Look::NotPlain;
            if (groups == room)
                return Look::ListsFull;
            open[depth++] = {groups++, round};
            roundDepth += round;
        } else if (c == u')' || c == u']') {
            const bool round = c == u')';
            if (depth == 0 || open[depth - 1].round != round)
                return Look::NotPlain;
            roundDepth -= round;
            if (!readExactAmount(text, i + 1, multipliers[open[--depth].group]))
                return Look::NotPlain;
        } else if (c == u'*') {
            return Look::HydrateMark;
        } else if (c >= 0x80 || isRefused(chars[i])) {
            return Look::NotPlain;
        }
    }
    return depth == 0 ? Look::Plain : Look::NotPlain;
}

// Whether a count or multiplier, the number run from `run` to `end` read as
// `amount`, gives the general reading nothing to tell: no count of 0 and no
// point that may stand for a hydrate's "*" (a run with "." before "H2O").
inline bool soundAmount(QStringView text, qsizetype run, qsizetype end, float amount)
{
    if (run == end)
        return true;
    if (amount == 0.0f)
        return false;
    return !text.mid(run, end - run).contains(QLatin1Char('.')) || !text.mid(end).startsWith(u"H2O");
}

// Adds every known symbol's count, times the multipliers of the groups around
// it, innermost first, each product rounded to single precision. A sound scan
// also fails at anything the general reading would tell of: an unknown
// symbol, a character that is neither part of a symbol, a count, a bracket
// nor a blank, and an amount soundAmount() refuses.
template <bool sound, typename OpenGroup>
[[gnu::always_inline]] inline bool scan(QStringView text, const PlainLists<OpenGroup> lists,
                                        const ElementData &elements, ElementCounts &counts)
{
    const float *const multipliers = lists.multipliers;
    OpenGroup *const open = lists.open;
    float *const covering = lists.covering;
    int nextGroup = 0;
    int depth = 0;
    int coveringDepth = 0;
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    for (qsizetype p = 0; p < size; ++p) {
        const char16_t c = chars[p].unicode();
        if (c >= u'A' && c <= u'Z') {
            qsizetype end = p + 1;
            while (end < size && chars[end].unicode() >= u'a' && chars[end].unicode() <= u'z')
                ++end;
            const int slot = elements.slotOfSymbol(text, p, end);
            if constexpr (sound) {
                if (slot <= 0)
                    return false;
            }
            if (slot > 0) {
                float amount = 1.0f;
                if (!readExactAmount(text, end, amount))
                    return false;
                if constexpr (sound) {
                    const qsizetype run = end;
                    end = numberRunEnd(text, run);
                    if (!soundAmount(text, run, end, amount))
                        return false;
                }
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
            open[depth++].group = group;
            if (multipliers[group] != 1.0f)
                covering[coveringDepth++] = multipliers[group];
        } else if (c == u')' || c == u']') {
            const float multiplier = multipliers[open[--depth].group];
            if (multiplier != 1.0f)
                --coveringDepth;
            if constexpr (sound) {
                const qsizetype end = numberRunEnd(text, p + 1);
                if (!soundAmount(text, p + 1, end, multiplier))
                    return false;
                p = end - 1;
            }
        } else if constexpr (sound) {
            if (c != u' ')
                return false;
        }
    }
    return true;
}

template <bool sound, typename OpenGroup>
[[gnu::always_inline]] inline Look readWith(QStringView formula, const PlainLists<OpenGroup> lists,
                                            const ElementData &elements, ElementCounts &counts)
{
    const Look look = survey(formula, lists);
    if (look != Look::Plain)
        return look;
    counts.clear();
    return scan<sound>(formula, lists, elements, counts) ? Look::Plain : Look::NotPlain;
}

PlainReading asReading(Look look)
{
    switch (look) {
    case Look::Plain: return PlainReading::Read;
    case Look::HydrateMark: return PlainReading::HydrateMark;
    default: return PlainReading::NotPlain;
    }
}

} // namespace

PlainReading PlainFormulaReader::read(QStringView formula, const ElementData &elements, ElementCounts &counts)
{
    return readAs<false>(formula, elements, counts);
}

PlainReading PlainFormulaReader::readSound(QStringView formula, const ElementData &elements, ElementCounts &counts)
{
    return readAs<true>(formula, elements, counts);
}

template <bool sound>
PlainReading PlainFormulaReader::readAs(QStringView formula, const ElementData &elements, ElementCounts &counts)
{
    if (formula.size() > MaxTextLength)
        return PlainReading::NotPlain;
    // Room for 16 groups in place serves most formulas.
    std::array<float, 16> multipliers;
    std::array<OpenGroup, 16> open;
    std::array<float, 16> covering;
    Look look = readWith<sound>(formula, PlainLists<OpenGroup>{multipliers.data(), open.data(), covering.data(), 16},
                                elements, counts);
    // More groups: the kept lists, with twice the room as often as it takes;
    // a look that runs out of room stops at the group that does not fit.
    for (std::size_t room = std::max<std::size_t>(64, m_multipliers.size()); look == Look::ListsFull; room *= 2) {
        if (m_multipliers.size() < room) {
            m_multipliers.resize(room);
            m_open.resize(room);
            m_covering.resize(room);
        }
        const PlainLists<OpenGroup> lists{m_multipliers.data(), m_open.data(), m_covering.data(), int(room)};
        look = readWith<sound>(formula, lists, elements, counts);
    }
    return asReading(look);
}

} // namespace QelCnv
