#include "FormulaParser.h"

#include "FormulaChars.h"
#include "Hydrate.h"

#include "../common/Checked.h"
#include "../common/NumberText.h"
#include "../elements/ElementData.h"

#include <algorithm>

namespace QelCnv {

using namespace FormulaChars;

namespace {

constexpr qsizetype kMaxFormulaLength = 32767;

// What one look over the text tells: whether it is refused, holds hydrate marks or brackets.
struct Survey {
    bool refused = false;
    bool hydrate = false;
    bool brackets = false;
};

Survey survey(QStringView text)
{
    Survey result;
    for (QChar c : text) {
        if (c.unicode() >= u'0' && c.unicode() <= u'z' && c.unicode() != u'[' && c.unicode() != u']')
            continue; // letters and digits, the bulk of a formula
        if (isRefused(c)) {
            result.refused = true;
            return result;
        }
        result.hydrate = result.hydrate || isHydrateMark(c);
        result.brackets = result.brackets || isOpening(c) || isClosing(c);
    }
    return result;
}

} // namespace

float readNumberRun(QStringView text, qsizetype position, float none)
{
    qsizetype end = position;
    bool whole = true;
    while (end < text.size() && isNumberChar(text[end])) {
        whole = whole && text[end] != QLatin1Char('.');
        ++end;
    }
    if (end == position)
        return none;
    if (whole && end - position <= 15) {
        qint64 value = 0;
        for (qsizetype i = position; i < end; ++i)
            value = value * 10 + digitValue(text[i]);
        return float(value);
    }
    QString run(end - position, Qt::Uninitialized);
    for (qsizetype i = position; i < end; ++i)
        run[i - position] = text[i] == QLatin1Char('.') ? QLatin1Char('.') : QChar(u'0' + digitValue(text[i]));
    if (!whole && NumberText::decimalSeparator() != QLatin1String("."))
        Checked::fail(Error::Code::TypeMismatch);
    return NumberText::toSingle(run);
}

bool FormulaParser::parse(const QString &formula, Composition &result)
{
    const Survey look = survey(formula);
    if (look.refused)
        return false;
    if (formula.size() > kMaxFormulaLength)
        Checked::fail(Error::Code::Overflow);
    result.rewritten = look.hydrate ? rewriteHydrates(formula) : QString();
    result.workingFormula = look.hydrate ? QStringView(result.rewritten) : QStringView(formula);
    const QStringView text = result.workingFormula;
    if (text.size() > kMaxFormulaLength)
        Checked::fail(Error::Code::Overflow);
    if (look.brackets || look.hydrate) {
        if (!pairBrackets(text, m_pairs))
            return false;
    } else {
        m_pairs.groups.clear();
        m_pairs.closeOrder.clear();
    }
    readMultipliers(text);
    scanElements(text, result);
    return true;
}

void FormulaParser::readMultipliers(QStringView text)
{
    m_multipliers.resize(m_pairs.groups.size());
    for (qsizetype g = 0; g < m_pairs.groups.size(); ++g)
        m_multipliers[g] = readNumberRun(text, m_pairs.groups[g].close + 1, 1.0f);
}

void FormulaParser::addAmount(int slot, float amount)
{
    float &count = m_counts[slot];
    if (count == 0.0f && std::find(m_touched.cbegin(), m_touched.cend(), slot) == m_touched.cend())
        m_touched.append(slot);
    count = Checked::toSingle(double(count) + double(amount));
}

void FormulaParser::scanElements(QStringView text, Composition &result)
{
    m_multiplying.reset(m_pairs.groups.size());
    qsizetype nextOpening = 0;
    qsizetype nextClosing = 0;
    // A call that failed half-way may have left counts behind.
    for (int slot : m_touched)
        m_counts[slot] = 0.0f;
    m_touched.clear();

    for (qsizetype p = 0; p < text.size(); ++p) {
        const QChar c = text[p];
        if (isOpening(c)) {
            // A group covers the positions after its opening; a multiplier of 1 changes nothing.
            const qsizetype group = nextOpening++;
            if (m_multipliers[group] != 1.0f)
                m_multiplying.add(group);
        } else if (isClosing(c)) {
            m_multiplying.remove(m_pairs.closeOrder[nextClosing++]);
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            // A symbol counts only as a whole: an upper-case letter and every lower-case letter behind it.
            qsizetype end = p + 1;
            while (end < text.size() && isLowerCase(text[end]))
                ++end;
            const int slot = m_elements.slotOf(text.mid(p, end - p));
            if (slot > 0) {
                float amount = readNumberRun(text, end, 1.0f);
                // Innermost group first, each product rounded to single precision.
                for (qsizetype g = m_multiplying.last(); g >= 0; g = m_multiplying.previous(g))
                    amount = Checked::toSingle(double(amount) * double(m_multipliers[g]));
                addAmount(slot, amount);
            }
            p = end - 1;
        }
    }

    std::sort(m_touched.begin(), m_touched.end());
    result.elementSlots.clear();
    result.counts.clear();
    for (int slot : m_touched) {
        if (m_counts[slot] != 0.0f) {
            result.elementSlots.append(slot);
            result.counts.append(m_counts[slot]);
        }
        m_counts[slot] = 0.0f;
    }
    m_touched.clear();
}

} // namespace QelCnv
