#include "FormulaFindings.h"

#include "ComplexCompound.h"
#include "FormulaChars.h"

#include "../common/FindingList.h"
#include "../common/NumberText.h"
#include "../common/SortedRuns.h"

#include <QelCnv/Constants.h>
#include <QelCnv/Error.h>
#include <QelCnv/FindingCodes.h>

#include <algorithm>
#include <limits>

namespace QelCnv {

using namespace FormulaChars;
using namespace Qt::Literals::StringLiterals;

namespace {

// A code as a text built once, which every finding of that code shares.
template <const char *Code>
const QString &codeText()
{
    static const QString text = QString::fromLatin1(Code);
    return text;
}

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

bool isRefusedSign(QChar c) { return isRefused(c) && c != QLatin1Char(','); }

bool followedByWater(QStringView text, qsizetype position)
{
    const QStringView rest = text.mid(position);
    return rest.startsWith(QLatin1String("H2O")) || rest.startsWith(QStringView(u"H\u2082O"));
}

// Commas between two digits written as decimal points: "Fe0,95O" -> "Fe0.95O".
QString withDecimalPoints(const QString &formula)
{
    QString result = formula;
    for (qsizetype i = 1; i + 1 < result.size(); ++i) {
        if (result[i] == QLatin1Char(',') && isDigit(result[i - 1]) && isDigit(result[i + 1]))
            result[i] = QLatin1Char('.');
    }
    return result;
}

} // namespace

FormulaFindings::Span FormulaFindings::original(qsizetype begin, qsizetype end) const
{
    if (m_origins.isEmpty())
        return {begin, end - begin};
    qsizetype first = m_origins[begin];
    qsizetype last = first;
    for (qsizetype i = begin + 1; i < end; ++i) {
        first = qMin(first, m_origins[i]);
        last = qMax(last, m_origins[i]);
    }
    return {first, last - first + 1};
}

void FormulaFindings::add(Finding::Severity severity, const QString &code, Span span, QString message)
{
    m_findings.append({severity, code, span.position, span.length, std::move(message), u"formula"_s});
}

void FormulaFindings::refusedCharacters()
{
    const auto sign = std::find_if(m_formula.cbegin(), m_formula.cend(), isRefusedSign);
    if (sign != m_formula.cend()) {
        const Span span{sign - m_formula.cbegin(), 1};
        add(Finding::Severity::Error, codeText<FindingCode::RefusedCharacter>(), span,
            message(Quote(typed(span)),
                    u" is not allowed in a formula: charges and signed numbers cannot be analysed."));
    }
    if (m_formula.contains(QLatin1Char(',')))
        addAlternativesOrRefusedComma();
}

void FormulaFindings::addAlternativesOrRefusedComma()
{
    std::optional<ComplexAlternatives> alternatives;
    try {
        alternatives = ComplexAlternatives::read(m_formula);
    } catch (const Error &) {
        // Too long: the comma is explained as refused.
    }
    if (alternatives && !alternatives->countable()) {
        const BracketGroup group = alternatives->firstGroupWithAlternatives();
        const Span span{group.open, group.close - group.open + 1};
        add(Finding::Severity::Error, codeText<FindingCode::TooManyAlternatives>(), span,
            QStringLiteral("The groups of alternatives, the first %1, make the formula stand for %2 compounds, "
                           "more than the %3 SolveComplex can count; analyse one of them.")
                .arg(quoted(typed(span)), QString::number(alternatives->total(), 'g', 16),
                     QString::number(std::numeric_limits<qint16>::max())));
        return;
    }
    if (alternatives && alternatives->count() > 1) {
        const BracketGroup group = alternatives->firstGroupWithAlternatives();
        const Span span{group.open, group.close - group.open + 1};
        add(Finding::Severity::Error, codeText<FindingCode::Alternatives>(), span,
            QStringLiteral("%1 lists alternatives, so the formula stands for %2 compounds, such as %3 and %4; "
                           "analyse one of them.")
                .arg(quoted(typed(span)))
                .arg(alternatives->count())
                .arg(quoted(alternatives->compound(1)), quoted(alternatives->compound(2))));
        return;
    }
    const Span span{m_formula.indexOf(QLatin1Char(',')), 1};
    const QString decimalPoints = withDecimalPoints(m_formula);
    if (NumberText::decimalSeparator() == QLatin1String(",") && decimalPoints != m_formula) {
        add(Finding::Severity::Error, codeText<FindingCode::RefusedCharacter>(), span,
            QStringLiteral("\",\" is not allowed in a formula: counts take \".\" as their decimal point, as in %1.")
                .arg(quoted(decimalPoints)));
        return;
    }
    add(Finding::Severity::Error, codeText<FindingCode::RefusedCharacter>(), span,
        u"\",\" is not allowed in a formula."_s);
}

void FormulaFindings::tooLong(qsizetype length)
{
    const QString message = length == m_formula.size()
        ? QStringLiteral("The formula has %1 characters; at most %2 can be analysed.").arg(length).arg(MaxTextLength)
        : QStringLiteral("With its hydrate water written out the formula has %1 characters; "
                         "at most %2 can be analysed.")
              .arg(length)
              .arg(MaxTextLength);
    add(Finding::Severity::Error, codeText<FindingCode::TooLong>(), {-1, 0}, message);
}

void FormulaFindings::unbalancedBracket(QStringView working, qsizetype position)
{
    if (position < 0) {
        add(Finding::Severity::Error, codeText<FindingCode::UnbalancedBracket>(), {-1, 0},
            u"The brackets do not pair."_s);
        return;
    }
    const bool opening = isOpening(working[position]);
    const Span span = original(position, position + 1);
    add(Finding::Severity::Error, codeText<FindingCode::UnbalancedBracket>(), span,
        message(Quote(working.mid(position, 1)),
                opening ? QStringView(u" has no closing bracket.")
                        : QStringView(u" has no opening bracket before it.")));
}

void FormulaFindings::invalidNumber(qsizetype begin, qsizetype end)
{
    const Span span = original(begin, end);
    add(Finding::Severity::Error, codeText<FindingCode::InvalidNumber>(), span,
        message(Quote(typed(span)), u" is not a number."));
}

void FormulaFindings::countOverflow(qsizetype begin, qsizetype end)
{
    const Span span = original(begin, end);
    add(Finding::Severity::Error, codeText<FindingCode::CountOverflow>(), span,
        message(Quote(typed(span)), u" gives a count too large to compute with."));
}

void FormulaFindings::readAmount(QStringView working, qsizetype begin, qsizetype run, qsizetype end, float amount)
{
    consumed(begin, end);
    if (run == end)
        return;
    if (amount == 0.0f) {
        const Span span = original(begin, end);
        add(Finding::Severity::Warning, codeText<FindingCode::ZeroCount>(), span,
            message(Quote(typed(span)),
                    isClosing(working[begin]) ? QStringView(u" multiplies the group by 0; its elements are left out.")
                                              : QStringView(u" has a count of 0; the element is left out.")));
    }
    const qsizetype dot = working.mid(run, end - run).indexOf(QLatin1Char('.')) + run;
    if (dot > run && dot + 1 < end && followedByWater(working, end)) {
        const Span span = original(dot, dot + 1);
        add(Finding::Severity::Warning, codeText<FindingCode::DecimalPointHydrate>(), span,
            message(u"The \".\" in ", Quote(working.mid(run, end - run + 3)),
                    u" is read as a decimal point, a count of ", working.mid(run, end - run),
                    u"; for hydrate water write ", quotedWithStar(span.position),
                    u" (\"*\" or \"\u00B7\" in place of \".\")."));
    }
}

// The formula quoted with "*" in place of the character at `position`; only the
// quoted part is copied, as a long formula may have thousands of such findings.
QString FormulaFindings::quotedWithStar(qsizetype position) const
{
    const Quote quote(m_formula);
    QString text = message(quote);
    const qsizetype tailStart = m_formula.size() - quote.tail.size();
    if (position < quote.head.size())
        text[1 + position] = QLatin1Char('*');
    else if (!quote.tail.isNull() && position >= tailStart)
        text[1 + quote.head.size() + 1 + position - tailStart] = QLatin1Char('*');
    return text;
}

void FormulaFindings::unknownSymbol(qsizetype begin, qsizetype end)
{
    consumed(begin, end);
    addUnknownSymbol(original(begin, end), {});
}

// The span holds the letters and the count behind them; the message names the letters.
void FormulaFindings::addUnknownSymbol(Span span, QStringView hint)
{
    const QStringView text = typed(span);
    qsizetype letters = 0;
    while (letters < text.size() && !isNumberChar(text[letters]))
        ++letters;
    add(Finding::Severity::Warning, codeText<FindingCode::UnknownSymbol>(), span,
        message(Quote(text.left(letters)), u" is not an element symbol; it is left out of the analysis", hint, u"."));
}

void FormulaFindings::consumed(qsizetype begin, qsizetype end)
{
    if (end > begin)
        m_consumed.append({begin, end - begin});
}

void FormulaFindings::ignoredText(qsizetype begin, qsizetype end)
{
    if (begin < 0 || end <= begin)
        return;
    const Span span = original(begin, end);
    add(Finding::Severity::Warning, codeText<FindingCode::IgnoredText>(), span,
        message(Quote(typed(span)), u" is neither an element nor a count; it is ignored."));
}

void FormulaFindings::finishScan(QStringView working)
{
    // Group multipliers are read before the scan: two runs in text order, merged.
    sortRuns(m_consumed.begin(), m_consumed.end(),
             [](const Span &a, const Span &b) { return a.position < b.position; });
    qsizetype next = 0; // the next consumed span
    qsizetype ignoredStart = -1;
    bool leading = true; // nothing but blanks read so far
    qsizetype p = 0;
    while (p < working.size()) {
        if (next < m_consumed.size() && p == m_consumed[next].position) {
            ignoredText(ignoredStart, p);
            ignoredStart = -1;
            p += m_consumed[next++].length;
            leading = false;
            continue;
        }
        const QChar c = working[p];
        if (isBlank(c)) {
            ignoredText(ignoredStart, p);
            ignoredStart = -1;
            ++p;
            continue;
        }
        const qsizetype stop = next < m_consumed.size() ? m_consumed[next].position : working.size();
        if (leading && isNumberChar(c)) {
            qsizetype end = p;
            while (end < stop && isNumberChar(working[end]))
                ++end;
            const Span span = original(p, end);
            add(Finding::Severity::Warning, codeText<FindingCode::LeadingNumber>(), span,
                QStringLiteral("The leading %1 is ignored: a formula counts one formula unit, so %2 is read as %3.")
                    .arg(quoted(typed(span)), quoted(m_formula),
                         quoted(QStringView(m_formula).mid(span.position + span.length).trimmed())));
            leading = false;
            p = end;
            continue;
        }
        leading = false;
        if (isLowerCase(c)) {
            ignoredText(ignoredStart, p);
            ignoredStart = -1;
            qsizetype end = p;
            while (end < stop && isLowerCase(working[end]))
                ++end;
            while (end < stop && isNumberChar(working[end]))
                ++end;
            addUnknownSymbol(original(p, end), u" (symbols begin with a capital letter)");
            p = end;
            continue;
        }
        if (ignoredStart < 0)
            ignoredStart = p;
        ++p;
    }
    ignoredText(ignoredStart, working.size());
}

void FormulaFindings::noElements()
{
    const QString message = m_formula.trimmed().isEmpty()
        ? QStringLiteral("The formula is empty.")
        : QStringLiteral("No element was found in %1.").arg(quoted(m_formula));
    add(Finding::Severity::Error, codeText<FindingCode::NoElements>(), {-1, 0}, message);
}

void FormulaFindings::sumsOverflow()
{
    add(Finding::Severity::Error, codeText<FindingCode::CountOverflow>(), {-1, 0},
        u"The molar mass of this formula is too large to compute."_s);
}

QList<Finding> FormulaFindings::take()
{
    sortFindings(m_findings);
    return std::move(m_findings);
}

} // namespace QelCnv
