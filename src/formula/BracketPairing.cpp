#include "BracketPairing.h"

#include "FormulaChars.h"

#include <algorithm>

namespace QelCnv {

namespace {

qsizetype takeLast(PairingList<qsizetype> &list)
{
    const qsizetype last = list.last();
    list.removeLast();
    return last;
}

// Pairs every `closer` from the left with the nearest free opening before it.
// Appends the paired group indices to `closed` in closing order. Answers the
// position of the first closing bracket that finds no free opening, or -1.
qsizetype pairClosings(QStringView text, QChar closer, PairingList<BracketGroup> &groups,
                       PairingList<qsizetype> &freeOpenings, PairingList<qsizetype> &closed)
{
    freeOpenings.clear();
    closed.clear();
    qsizetype opening = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (FormulaChars::isOpening(c)) {
            if (groups[opening].close < 0)
                freeOpenings.append(opening);
            ++opening;
        } else if (c == closer) {
            if (freeOpenings.isEmpty())
                return i;
            const qsizetype group = takeLast(freeOpenings);
            groups[group].close = i;
            closed.append(group);
        }
    }
    return -1;
}

} // namespace

BracketSweep::BracketSweep(BracketPairs &pairs) : m_pairs(pairs)
{
    m_pairs.groups.clear();
    m_pairs.closeOrder.clear();
    m_pairs.freeOpenings.clear();
    m_pairs.byRound.clear();
    m_pairs.events.clear();
}

void BracketSweep::roundClosing(qsizetype position)
{
    if (m_failed)
        return;
    if (m_pairs.freeOpenings.isEmpty()) {
        m_failed = true;
        return;
    }
    const qsizetype group = takeLast(m_pairs.freeOpenings);
    m_pairs.groups[group].close = position;
    m_pairs.byRound.append(group);
}

bool BracketSweep::finish()
{
    PairingList<BracketGroup> &groups = m_pairs.groups;
    const PairingList<qsizetype> &byRound = m_pairs.byRound;
    if (m_failed || byRound.size() + m_squareClosings != groups.size())
        return false;
    if (groups.isEmpty())
        return true;
    PairingList<qsizetype> &closeOrder = m_pairs.closeOrder;
    if (m_squareClosings == 0) {
        closeOrder = byRound;
        return true;
    }
    // Every "]" pairs with the nearest opening before it that no ")" took.
    PairingList<qsizetype> &freeOpenings = m_pairs.freeOpenings;
    PairingList<qsizetype> &bySquare = m_pairs.bySquare;
    freeOpenings.clear();
    bySquare.clear();
    for (const qsizetype event : std::as_const(m_pairs.events)) {
        if (event >= 0) {
            if (groups[event].close < 0)
                freeOpenings.append(event);
            continue;
        }
        if (freeOpenings.isEmpty())
            return false;
        const qsizetype group = takeLast(freeOpenings);
        groups[group].close = -1 - event;
        bySquare.append(group);
    }
    closeOrder.resize(byRound.size() + bySquare.size());
    std::merge(byRound.cbegin(), byRound.cend(), bySquare.cbegin(), bySquare.cend(), closeOrder.begin(),
               [&groups](qsizetype a, qsizetype b) { return groups[a].close < groups[b].close; });
    return true;
}

bool pairBrackets(QStringView text, BracketPairs &pairs)
{
    BracketSweep sweep(pairs);
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (c == u'(' || c == u'[')
            sweep.opening(i);
        else if (c == u')')
            sweep.roundClosing(i);
        else if (c == u']')
            sweep.squareClosing(i);
    }
    return sweep.finish();
}

qsizetype partnerlessBracket(QStringView text)
{
    BracketPairs pairs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (FormulaChars::isOpening(text[i]))
            pairs.groups.append({i, -1});
    }
    for (QChar closer : {QLatin1Char(')'), QLatin1Char(']')}) {
        const qsizetype unpaired = pairClosings(text, closer, pairs.groups, pairs.freeOpenings, pairs.byRound);
        if (unpaired >= 0)
            return unpaired;
    }
    for (const BracketGroup &group : pairs.groups) {
        if (group.close < 0)
            return group.open;
    }
    return -1;
}

} // namespace QelCnv

namespace QelCnv {

void ActiveGroups::reset(qsizetype groupCount)
{
    m_previous.resize(groupCount);
    m_next.resize(groupCount);
    std::fill(m_previous.begin(), m_previous.end(), -1);
    std::fill(m_next.begin(), m_next.end(), kInactive);
    m_last = -1;
}

} // namespace QelCnv
