#include "LiteralParser.h"

#include "elements/ElementData.h"

// The reference's own character classes, checked arithmetic and number runs:
// a change to the engine's copies shows as a disagreement.
#include "reference/common/Checked.h"
#include "reference/formula/FormulaChars.h"
#include "reference/formula/FormulaParser.h"

using namespace QelCnv;
using Reference::readNumberRun;
using Reference::Checked::toSingle;
namespace FormulaChars = Reference::FormulaChars;

namespace {

qsizetype skipBlanks(const QString &text, qsizetype i)
{
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

QString wrapped(const QString &part)
{
    if (!part.isEmpty() && part.front() == QLatin1Char('(') && part.back() == QLatin1Char(')'))
        return part;
    return "(" + part + ")";
}

// Rewrites the first mark, round after round.
QString literalHydrates(QString text)
{
    for (QChar &c : text)
        if (FormulaChars::isHydrateMark(c))
            c = QLatin1Char('*');
    for (;;) {
        const qsizetype p = text.indexOf(QLatin1Char('*'));
        if (p < 0)
            return text;
        const qsizetype s = skipBlanks(text, p + 1);
        qsizetype m = s;
        while (m < text.size() && FormulaChars::isNumberChar(text[m]))
            ++m;
        const qsizetype i = skipBlanks(text, m);
        if (i >= text.size())
            return text;
        const QString a = text.left(p), b = text.mid(s, m - s), c = text.mid(i);
        const qsizetype star = c.indexOf(QLatin1Char('*'));
        text = star >= 0 ? a + wrapped(c.left(star)) + b + c.mid(star) : a + wrapped(c) + b;
    }
}

} // namespace

LiteralResult parseLiterally(const ElementData &elements, const QString &formula)
{
    LiteralResult result;
    for (QChar c : formula) {
        if (FormulaChars::isRefused(c)) {
            result.outcome = LiteralResult::Outcome::Refused;
            return result;
        }
    }
    try {
        const QString w = literalHydrates(formula);
        result.workingFormula = w;
        if (w.size() > 32767)
            Reference::Checked::fail(Error::Code::Overflow);
        QList<qsizetype> openings, closings;
        for (qsizetype i = 0; i < w.size(); ++i)
            if (w[i] == QLatin1Char('(') || w[i] == QLatin1Char('['))
                openings << i;
        for (QChar closer : {QLatin1Char(')'), QLatin1Char(']')})
            for (qsizetype i = 0; i < w.size(); ++i)
                if (w[i] == closer)
                    closings << i;
        if (openings.size() != closings.size()) {
            result.outcome = LiteralResult::Outcome::Refused;
            return result;
        }
        QList<qsizetype> closeOf(openings.size(), -1);
        for (qsizetype c : closings) {
            qsizetype o = 0;
            while (o < openings.size() && openings[o] < c)
                ++o;
            qsizetype found = -1;
            for (qsizetype k = o - 1; k >= 0 && found < 0; --k)
                if (closeOf[k] < 0)
                    found = k;
            if (found < 0) {
                result.outcome = LiteralResult::Outcome::Refused;
                return result;
            }
            closeOf[found] = c;
        }
        QList<float> multipliers;
        for (qsizetype g = 0; g < openings.size(); ++g)
            multipliers << readNumberRun(w, closeOf[g] + 1, 1.0f);
        QList<float> counts(107, 0.0f);
        for (int slot = 1; slot <= 106; ++slot) {
            const QString &symbol = elements.ElementSymbols[slot];
            if (symbol.isEmpty())
                continue;
            for (qsizetype pos = w.indexOf(symbol); pos >= 0; pos = w.indexOf(symbol, pos + symbol.size())) {
                const qsizetype q = pos + symbol.size();
                if (q < w.size() && w[q] != w[q].toUpper())
                    continue;
                float amount = readNumberRun(w, q, 1.0f);
                for (qsizetype g = openings.size() - 1; g >= 0; --g)
                    if (openings[g] < pos && closeOf[g] > pos)
                        amount = toSingle(double(amount) * multipliers[g]);
                counts[slot] = toSingle(double(counts[slot]) + amount);
            }
            if (counts[slot] != 0.0f) {
                result.slotNumbers << slot;
                result.counts << counts[slot];
            }
        }
    } catch (const Error &) {
        result.outcome = LiteralResult::Outcome::Failed;
    }
    return result;
}
