#include "FormulaParser.h"

#include "FormulaChars.h"
#include "FormulaFindings.h"
#include "Hydrate.h"

#include <QelCnv/Checked.h>
#include "../common/NumberText.h"
#include "../common/PowersOfTen.h"
#include "../elements/ElementData.h"

#include <QelCnv/Constants.h>

#include <algorithm>

namespace QelCnv {

using namespace FormulaChars;

namespace {

// What one look over the text tells: whether it is refused or holds hydrate
// marks, and, for a text without hydrate marks, whether its brackets pair
// (the sweep pairs them on the way).
struct Survey {
    bool refused = false;
    bool hydrate = false;
    bool paired = true;
};

Survey survey(QStringView text, BracketPairs &pairs)
{
    Survey result;
    BracketSweep sweep(pairs);
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (isBulk(c))
            continue;
        if (c == u'(' || c == u'[') {
            sweep.opening(i);
        } else if (c == u')') {
            sweep.roundClosing(i);
        } else if (c == u']') {
            sweep.squareClosing(i);
        } else if (isRefused(chars[i])) {
            result.refused = true;
            return result;
        } else if (isHydrateMark(chars[i])) {
            result.hydrate = true;
        }
    }
    result.paired = sweep.finish();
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

bool readExactNumberRun(QStringView text, qsizetype position, float &value)
{
    qsizetype end = position;
    qsizetype points = 0;
    qsizetype decimals = 0; // digits behind the point
    qsizetype digitCount = 0;
    qint64 digits = 0; // the run's digits as one integer, while it has at most 15
    while (end < text.size() && isNumberChar(text[end])) {
        if (text[end] == QLatin1Char('.')) {
            ++points;
        } else if (++digitCount <= 15) {
            digits = digits * 10 + digitValue(text[end]);
            decimals += points;
        }
        ++end;
    }
    // Up to 15 digits and one point: an exact integer over an exact power of
    // ten, whose one rounding is the nearest double, as reading the text gives.
    if (end > position && points == 0 && digitCount <= 15) {
        value = float(digits);
        return true;
    }
    if (points == 1 && digitCount >= 1 && digitCount <= 15) {
        value = float(double(digits) / kExactPowersOfTen[decimals]);
        return true;
    }
    return false;
}

float readNumberRun(QStringView text, qsizetype position, float none)
{
    if (position >= text.size() || !isNumberChar(text[position]))
        return none;
    float value = 0;
    if (readExactNumberRun(text, position, value))
        return value;
    // Longer or malformed runs are read as a text, which finds their faults.
    const qsizetype end = numberRunEnd(text, position);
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

#ifdef QELCNV_PARSE_COUNTER
namespace {

// Initial-exec: a load beside the thread register, where the shared library
// would otherwise call into the dynamic loader on every parse.
__attribute__((tls_model("initial-exec"))) thread_local quint64 t_parses = 0;

} // namespace

quint64 FormulaParser::parsesOnThisThread() { return t_parses; }
#endif

bool FormulaParser::parse(QStringView formula, FormulaCounts &result, FormulaFindings *findings)
{
#ifdef QELCNV_PARSE_COUNTER
    ++t_parses;
#endif
    if (readPlain(formula, result, findings != nullptr))
        return true;
    const FindingsForCall call(m_findings, findings);
    return parseText(formula, result);
}

bool FormulaParser::parseGenerally(QStringView formula, FormulaCounts &result, FormulaFindings *findings)
{
    const FindingsForCall call(m_findings, findings);
    return parseText(formula, result);
}

// Most formulas, hydrates among them once rewritten, have the plain form,
// read in two short passes; the general reading takes on every other. Where
// findings are asked for, only a sound plain formula is read here: the
// general reading would have nothing to tell of it.
bool FormulaParser::readPlain(QStringView formula, FormulaCounts &result, bool sound)
{
    const auto read = [&](QStringView text) {
        return sound ? m_plain.readSound(text, m_elements, m_counts) : m_plain.read(text, m_elements, m_counts);
    };
    PlainReading reading = read(formula);
    if (reading == PlainReading::HydrateMark) {
        rewriteHydrates(formula, result.rewritten);
        reading = read(result.rewritten);
        if (reading != PlainReading::Read)
            return false;
        result.workingFormula = result.rewritten;
    } else if (reading == PlainReading::Read) {
        result.workingFormula = formula;
    } else {
        return false;
    }
    m_counts.takeInto(result.elementSlots, result.counts);
    return true;
}

bool FormulaParser::parseText(QStringView formula, FormulaCounts &result)
{
    const Survey look = survey(formula, m_pairs);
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
        rewriteHydrates(formula, result.rewritten, m_findings ? &origins : nullptr);
        if (m_findings)
            m_findings->setOrigins(std::move(origins));
    }
    result.workingFormula = look.hydrate ? QStringView(result.rewritten) : QStringView(formula);
    const QStringView text = result.workingFormula;
    if (text.size() > MaxTextLength) {
        if (m_findings)
            m_findings->tooLong(text.size());
        Checked::fail(Error::Code::Overflow);
    }
    // The rewrite adds brackets: its text is paired anew.
    if (look.hydrate ? !pairBrackets(text, m_pairs) : !look.paired) {
        if (m_findings)
            m_findings->unbalancedBracket(text, partnerlessBracket(text));
        return false;
    }
    readMultipliers(text);
    scanElements(text, result);
    return true;
}

namespace {

// The number run at `run`, or 1 when none begins there.
inline float amountAt(QStringView text, qsizetype run)
{
    float amount = 1.0f;
    if (readExactAmount(text, run, amount))
        return amount;
    return readNumberRun(text, run, 1.0f);
}

} // namespace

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
        return amountAt(text, run);
    const float amount = reportedRead(m_findings, text, begin, run, [&] { return readNumberRun(text, run, 1.0f); });
    m_findings->readAmount(text, begin, run, numberRunEnd(text, run), amount);
    return amount;
}

// An amount times the multipliers of the groups around it, innermost first,
// each product rounded to single precision.
float FormulaParser::multiplied(float amount) const
{
    for (qsizetype g = m_multiplying.last(); g >= 0; g = m_multiplying.previous(g))
        amount = Checked::singleProduct(amount, m_multipliers[g]);
    return amount;
}

void FormulaParser::scanElements(QStringView text, FormulaCounts &result)
{
    if (m_pairs.groups.isEmpty())
        m_multiplying.clear();
    else
        m_multiplying.reset(m_pairs.groups.size());
    qsizetype nextOpening = 0;
    qsizetype nextClosing = 0;
    // A call that failed half-way may have left counts behind.
    m_counts.clear();

    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    for (qsizetype p = 0; p < size; ++p) {
        const char16_t c = chars[p].unicode();
        if (c >= u'A' && c <= u'Z') {
            // A symbol counts only as a whole: an upper-case letter and every lower-case letter behind it.
            qsizetype end = p + 1;
            while (end < size && isLowerCase(chars[end]))
                ++end;
            const int slot = m_elements.slotOfSymbol(text, p, end);
            if (slot > 0 && !m_findings) {
                m_counts.add(slot, multiplied(amountAt(text, end)));
            } else if (slot > 0) {
                const float amount = readAmount(text, p, end);
                reportedRead(m_findings, text, p, end, [&] {
                    const float total = multiplied(amount);
                    m_counts.add(slot, total);
                    return total;
                });
            } else if (m_findings) {
                m_findings->unknownSymbol(p, numberRunEnd(text, end));
            }
            p = end - 1;
        } else if (c == u'(' || c == u'[') {
            // A group covers the positions after its opening; a multiplier of 1 changes nothing.
            const qsizetype group = nextOpening++;
            if (m_multipliers[group] != 1.0f)
                m_multiplying.add(group);
            if (m_findings)
                m_findings->consumed(p, p + 1);
        } else if (c == u')' || c == u']') {
            m_multiplying.remove(m_pairs.closeOrder[nextClosing++]);
        }
    }

    if (m_findings)
        m_findings->finishScan(text);
    m_counts.takeInto(result.elementSlots, result.counts);
}

} // namespace QelCnv
