#include "FormulaParser.h"

#include "FormulaChars.h"
#include "FormulaFindings.h"
#include "Hydrate.h"

#include "../common/Checked.h"
#include "../common/NumberText.h"
#include "../elements/ElementData.h"

#include <QelCnv/Constants.h>

#include <algorithm>

namespace QelCnv::Reference {

using namespace FormulaChars;

namespace {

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

qsizetype numberRunEnd(QStringView text, qsizetype position)
{
    qsizetype end = position;
    while (end < text.size() && isNumberChar(text[end]))
        ++end;
    return end;
}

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
    // A formula's counts are written alike everywhere: "." is their decimal point whatever the locale.
    static const NumberText::Format pointFormat{QStringLiteral(".")};
    return pointFormat.toSingle(run);
}

namespace {

// Tells the findings, if any, what a failing number run was, and lets the failure through.
template <typename Read>
float reportedRead(FormulaFindings *findings, QStringView text, qsizetype begin, qsizetype run, Read read)
{
    if (!findings)
        return read();
    try {
        return read();
    } catch (const Error &error) {
        const qsizetype end = numberRunEnd(text, run);
        if (error.code() == Error::Code::Overflow)
            findings->countOverflow(begin, end);
        else
            findings->invalidNumber(run, end);
        throw;
    }
}

// Clears the parser's findings pointer on every way out of a call.
class FindingsForCall {
public:
    FindingsForCall(FormulaFindings *&slot, FormulaFindings *findings) : m_slot(slot) { m_slot = findings; }
    ~FindingsForCall() { m_slot = nullptr; }
    FindingsForCall(const FindingsForCall &) = delete;
    FindingsForCall &operator=(const FindingsForCall &) = delete;

private:
    FormulaFindings *&m_slot;
};

} // namespace

bool FormulaParser::parse(const QString &formula, FormulaCounts &result, FormulaFindings *findings)
{
    const FindingsForCall call(m_findings, findings);
    return parseText(formula, result);
}

bool FormulaParser::parseText(const QString &formula, FormulaCounts &result)
{
    const Survey look = survey(formula);
    if (look.refused) {
        if (m_findings)
            m_findings->refusedCharacters();
        return false;
    }
    if (formula.size() > MaxTextLength) {
        if (m_findings)
            m_findings->tooLong(formula.size());
        Checked::fail(Error::Code::Overflow);
    }
    if (look.hydrate) {
        QList<qsizetype> origins;
        result.rewritten = rewriteHydrates(formula, m_findings ? &origins : nullptr);
        if (m_findings)
            m_findings->setOrigins(std::move(origins));
    } else {
        result.rewritten = QString();
    }
    result.workingFormula = look.hydrate ? QStringView(result.rewritten) : QStringView(formula);
    const QStringView text = result.workingFormula;
    if (text.size() > MaxTextLength) {
        if (m_findings)
            m_findings->tooLong(text.size());
        Checked::fail(Error::Code::Overflow);
    }
    if (look.brackets || look.hydrate) {
        if (!pairBrackets(text, m_pairs)) {
            if (m_findings)
                m_findings->unbalancedBracket(text, partnerlessBracket(text));
            return false;
        }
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
    for (qsizetype g = 0; g < m_pairs.groups.size(); ++g) {
        const qsizetype close = m_pairs.groups[g].close;
        m_multipliers[g] = readAmount(text, close, close + 1);
    }
}

// The amount behind a symbol or a closing bracket that begins at `begin`: the
// number run at `run`, or 1.
float FormulaParser::readAmount(QStringView text, qsizetype begin, qsizetype run)
{
    if (!m_findings)
        return readNumberRun(text, run, 1.0f);
    const float amount = reportedRead(m_findings, text, begin, run, [&] { return readNumberRun(text, run, 1.0f); });
    m_findings->readAmount(text, begin, run, numberRunEnd(text, run), amount);
    return amount;
}

void FormulaParser::addAmount(int slot, float amount)
{
    float &count = m_counts[slot];
    if (count == 0.0f && std::find(m_touched.cbegin(), m_touched.cend(), slot) == m_touched.cend())
        m_touched.append(slot);
    count = Checked::toSingle(double(count) + double(amount));
}

void FormulaParser::scanElements(QStringView text, FormulaCounts &result)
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
            if (m_findings)
                m_findings->consumed(p, p + 1);
        } else if (isClosing(c)) {
            m_multiplying.remove(m_pairs.closeOrder[nextClosing++]);
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            // A symbol counts only as a whole: an upper-case letter and every lower-case letter behind it.
            qsizetype end = p + 1;
            while (end < text.size() && isLowerCase(text[end]))
                ++end;
            const int slot = m_elements.slotOf(text.mid(p, end - p));
            if (slot > 0) {
                float amount = readAmount(text, p, end);
                // Innermost group first, each product rounded to single precision.
                reportedRead(m_findings, text, p, end, [&] {
                    for (qsizetype g = m_multiplying.last(); g >= 0; g = m_multiplying.previous(g))
                        amount = Checked::toSingle(double(amount) * double(m_multipliers[g]));
                    addAmount(slot, amount);
                    return amount;
                });
            } else if (m_findings) {
                m_findings->unknownSymbol(p, numberRunEnd(text, end));
            }
            p = end - 1;
        }
    }

    if (m_findings)
        m_findings->finishScan(text);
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

} // namespace QelCnv::Reference
