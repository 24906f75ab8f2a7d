#pragma once

#include <QList>
#include <QStringView>
#include <QVarLengthArray>

namespace QelCnv {

// A bracket group: 0-based positions of its opening and its matched closing bracket.
struct BracketGroup {
    qsizetype open = -1;
    qsizetype close = -1;
};

// A working list of the pairing: held in place up to a few groups, as most formulas have.
template <typename T>
using PairingList = QVarLengthArray<T, 16>;

// The groups of a formula, with working lists kept for reuse between calls.
struct BracketPairs {
    PairingList<BracketGroup> groups;    // one per opening bracket, in text order
    PairingList<qsizetype> closeOrder;   // group indices ordered by closing position
    PairingList<qsizetype> freeOpenings; // working lists
    PairingList<qsizetype> byRound;
    PairingList<qsizetype> bySquare;
    PairingList<qsizetype> events; // openings (group index) and "]" (-1 - position), in text order
};

/*!
 * Pairs brackets as pairBrackets() does, fed one bracket at a time in text
 * order, so that a pass over the text made for other reasons pairs them too:
 * each ")" pairs as it comes, the "]" in finish() from the brackets noted.
 */
class BracketSweep {
public:
    explicit BracketSweep(BracketPairs &pairs);

    void opening(qsizetype position)
    {
        m_pairs.freeOpenings.append(m_pairs.groups.size());
        m_pairs.events.append(m_pairs.groups.size());
        m_pairs.groups.append({position, -1});
    }
    void roundClosing(qsizetype position);
    void squareClosing(qsizetype position)
    {
        m_pairs.events.append(-1 - position);
        ++m_squareClosings;
    }
    // Whether every bracket pairs; the groups and their closing order are then complete.
    bool finish();

private:
    BracketPairs &m_pairs;
    qsizetype m_squareClosings = 0;
    bool m_failed = false;
};

/*!
 * Pairs the brackets of a formula. "(" and "[" open, ")" and "]" close, and
 * any opening may pair with any closing. Every ")" is paired first, from the
 * left, with the nearest free opening before it; then every "]" the same way.
 * Returns false when the counts differ or a closing bracket finds no free
 * opening before it ("Ca(OH", ")("). "(H2O]" is one group.
 */
bool pairBrackets(QStringView text, BracketPairs &pairs);

// The position of a bracket that pairBrackets() leaves without a partner: the
// first closing bracket that finds no free opening, else the first opening
// left over; -1 when every bracket pairs. "H2O)" -> 3, "Ca(OH" -> 2.
qsizetype partnerlessBracket(QStringView text);

} // namespace QelCnv

namespace QelCnv {

/*!
 * The bracket groups that cover the current position of a left-to-right
 * sweep, in the order of their openings. Groups join at their opening and
 * leave at their closing, which need not be the last one to join, since
 * mixed brackets may cross ("[(])").
 */
class ActiveGroups {
public:
    void reset(qsizetype groupCount);
    // No groups at all.
    void clear() { m_last = -1; }
    // `group` opens after every group added so far.
    void add(qsizetype group)
    {
        m_previous[group] = m_last;
        m_next[group] = -1;
        if (m_last >= 0)
            m_next[m_last] = group;
        m_last = group;
    }
    // Does nothing for a group that is not active.
    void remove(qsizetype group)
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
    // The active group opened last, or -1.
    qsizetype last() const { return m_last; }
    // The active group opened before `group`, or -1.
    qsizetype previous(qsizetype group) const { return m_previous[group]; }

private:
    static constexpr qsizetype kInactive = -2;
    PairingList<qsizetype> m_previous;
    PairingList<qsizetype> m_next; // kInactive when not in the list
    qsizetype m_last = -1;
};

} // namespace QelCnv
