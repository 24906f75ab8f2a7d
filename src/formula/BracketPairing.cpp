#include "BracketPairing.h"

#include "FormulaChars.h"

#include <algorithm>

namespace QelCnv {

namespace {

// Pairs every `closer` from the left with the nearest free opening before it.
// Appends the paired group indices to `closed` in closing order. Answers the
// position of the first closing bracket that finds no free opening, or -1.
qsizetype pairClosings(QStringView text, QChar closer, QList<BracketGroup> &groups, QList<qsizetype> &freeOpenings,
                       QList<qsizetype> &closed)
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
            const qsizetype group = freeOpenings.takeLast();
            groups[group].close = i;
            closed.append(group);
        }
    }
    return -1;
}

} // namespace

bool pairBrackets(QStringView text, BracketPairs &pairs)
{
    QList<BracketGroup> &groups = pairs.groups;
    QList<qsizetype> &freeOpenings = pairs.freeOpenings;
    QList<qsizetype> &byRound = pairs.byRound;
    groups.clear();
    pairs.closeOrder.clear();
    freeOpenings.clear();
    byRound.clear();
    // One pass collects the groups and pairs every ")"; the "]" pair in a second one.
    qsizetype squareClosings = 0;
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (c == u'(' || c == u'[') {
            freeOpenings.append(groups.size());
            groups.append({i, -1});
        } else if (c == u')') {
            if (freeOpenings.isEmpty())
                return false;
            const qsizetype group = freeOpenings.takeLast();
            groups[group].close = i;
            byRound.append(group);
        } else if (c == u']') {
            ++squareClosings;
        }
    }
    if (byRound.size() + squareClosings != groups.size())
        return false;
    if (squareClosings == 0) {
        // Copied entry by entry: a shared copy would cost both lists their storage on the next call.
        pairs.closeOrder.resize(byRound.size());
        std::copy(byRound.cbegin(), byRound.cend(), pairs.closeOrder.begin());
        return true;
    }
    QList<qsizetype> &bySquare = pairs.bySquare;
    if (pairClosings(text, QLatin1Char(']'), groups, freeOpenings, bySquare) >= 0)
        return false;
    pairs.closeOrder.resize(byRound.size() + bySquare.size());
    std::merge(byRound.cbegin(), byRound.cend(), bySquare.cbegin(), bySquare.cend(), pairs.closeOrder.begin(),
               [&groups](qsizetype a, qsizetype b) { return groups[a].close < groups[b].close; });
    return true;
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
    m_previous.fill(-1, groupCount);
    m_next.fill(kInactive, groupCount);
    m_last = -1;
}

void ActiveGroups::add(qsizetype group)
{
    m_previous[group] = m_last;
    m_next[group] = -1;
    if (m_last >= 0)
        m_next[m_last] = group;
    m_last = group;
}

void ActiveGroups::remove(qsizetype group)
{
    const qsizetype after = m_next[group];
    if (after == kInactive)
        return;
    const qsizetype before = m_previous[group];
    if (before >= 0)
        m_next[before] = after;
    if (after >= 0)
        m_previous[after] = before;
    else
        m_last = before;
    m_next[group] = kInactive;
}

} // namespace QelCnv
