#include "Hydrate.h"

#include "FormulaChars.h"

namespace QelCnv {

namespace {

using namespace FormulaChars;

qsizetype skipBlanks(const QString &text, qsizetype i)
{
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

// The water part goes in as it stands when it already is one bracket group.
void appendWrapped(QString &out, QStringView part)
{
    if (!part.isEmpty() && part.front() == QLatin1Char('(') && part.back() == QLatin1Char(')')) {
        out += part;
        return;
    }
    out += QLatin1Char('(');
    out += part;
    out += QLatin1Char(')');
}

} // namespace

QString rewriteHydrates(const QString &formula)
{
    qsizetype mark = 0;
    while (mark < formula.size() && !isHydrateMark(formula[mark]))
        ++mark;
    if (mark == formula.size())
        return formula;

    QString out;
    out.reserve(formula.size() + 8);
    out += QStringView(formula).left(mark);
    while (mark < formula.size()) {
        // The segment behind this mark runs to the next mark or the end.
        qsizetype next = mark + 1;
        while (next < formula.size() && !isHydrateMark(formula[next]))
            ++next;
        const qsizetype multiplierStart = skipBlanks(formula, mark + 1);
        qsizetype multiplierEnd = multiplierStart;
        while (multiplierEnd < formula.size() && isNumberChar(formula[multiplierEnd]))
            ++multiplierEnd;
        const qsizetype partStart = skipBlanks(formula, multiplierEnd);
        if (partStart == formula.size()) {
            // Nothing but a number behind the last mark: the rest stays unchanged.
            out += QLatin1Char('*');
            out += QStringView(formula).mid(mark + 1);
            break;
        }
        const qsizetype partEnd = qMax(next, partStart);
        appendWrapped(out, QStringView(formula).mid(partStart, partEnd - partStart));
        out += QStringView(formula).mid(multiplierStart, multiplierEnd - multiplierStart);
        mark = partEnd;
    }
    return out;
}

} // namespace QelCnv
