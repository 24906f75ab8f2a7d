#pragma once

#include <QList>
#include <QStringView>

namespace QelCnv::Reference {

// A bracket group: 0-based positions of its opening and its matched closing bracket.
struct BracketGroup {
    qsizetype open = -1;
    qsizetype close = -1;
};

// The groups of a formula, with working lists kept for reuse between calls.
struct BracketPairs {
    QList<BracketGroup> groups;    // one per opening bracket, in text order
    QList<qsizetype> closeOrder;   // group indices ordered by closing position
    QList<qsizetype> freeOpenings; // working lists
    QList<qsizetype> byRound;
    QList<qsizetype> bySquare;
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

} // namespace QelCnv::Reference

namespace QelCnv::Reference {

/*!
 * The bracket groups that cover the current position of a left-to-right
 * sweep, in the order of their openings. Groups join at their opening and
 * leave at their closing, which need not be the last one to join, since
 * mixed brackets may cross ("[(])").
 */
class ActiveGroups {
public:
    void reset(qsizetype groupCount);
    // `group` opens after every group added so far.
    void add(qsizetype group);
    // Does nothing for a group that is not active.
    void remove(qsizetype group);
    // The active group opened last, or -1.
    qsizetype last() const { return m_last; }
    // The active group opened before `group`, or -1.
    qsizetype previous(qsizetype group) const { return m_previous[group]; }

private:
    static constexpr qsizetype kInactive = -2;
    QList<qsizetype> m_previous;
    QList<qsizetype> m_next; // kInactive when not in the list
    qsizetype m_last = -1;
};

} // namespace QelCnv::Reference
