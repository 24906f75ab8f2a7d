#include "Hydrate.h"

#include "FormulaChars.h"

#include "../common/TextWriter.h"

namespace QelCnv {

namespace {

using namespace FormulaChars;

qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

// The rewritten text, and where each of its characters came from when asked.
class RewrittenText {
public:
    // Each mark adds at most one character, a bracket: room for twice the formula is plenty.
    RewrittenText(QStringView formula, QString &text, QList<qsizetype> *origins)
        : m_formula(formula), m_origins(origins), m_text(text, formula.size() * 2 + 2)
    {
        if (m_origins) {
            m_origins->clear();
            m_origins->reserve(formula.size() + 8);
        }
    }

    // Characters of the formula from `from`, `count` of them.
    void copy(qsizetype from, qsizetype count)
    {
        m_text.text(m_formula.mid(from, count));
        if (m_origins) {
            for (qsizetype i = 0; i < count; ++i)
                m_origins->append(from + i);
        }
    }

    // A character of the rewrite's own, standing for the mark at `mark`.
    void insert(QChar c, qsizetype mark)
    {
        m_text.character(c);
        if (m_origins)
            m_origins->append(mark);
    }

    void finish() { m_text.finish(); }

private:
    QStringView m_formula;
    QList<qsizetype> *m_origins;
    TextWriter m_text;
};

// The water part goes in as it stands when it already is one bracket group.
void appendWrapped(RewrittenText &out, QStringView formula, qsizetype from, qsizetype to, qsizetype mark)
{
    const QStringView part = QStringView(formula).mid(from, to - from);
    const bool grouped = !part.isEmpty() && part.front() == QLatin1Char('(') && part.back() == QLatin1Char(')');
    if (!grouped)
        out.insert(QLatin1Char('('), mark);
    out.copy(from, to - from);
    if (!grouped)
        out.insert(QLatin1Char(')'), mark);
}

} // namespace

QString rewriteHydrates(const QString &formula, QList<qsizetype> *origins)
{
    QString result;
    rewriteHydrates(formula, result, origins);
    return result;
}

void rewriteHydrates(QStringView formula, QString &result, QList<qsizetype> *origins)
{
    qsizetype mark = 0;
    while (mark < formula.size() && !isHydrateMark(formula[mark]))
        ++mark;
    if (mark == formula.size()) {
        if (origins) {
            origins->resize(formula.size());
            for (qsizetype i = 0; i < formula.size(); ++i)
                (*origins)[i] = i;
        }
        result = formula.toString();
        return;
    }

    RewrittenText out(formula, result, origins);
    out.copy(0, mark);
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
            out.insert(QLatin1Char('*'), mark);
            out.copy(mark + 1, formula.size() - mark - 1);
            break;
        }
        const qsizetype partEnd = qMax(next, partStart);
        appendWrapped(out, formula, partStart, partEnd, mark);
        out.copy(multiplierStart, multiplierEnd - multiplierStart);
        mark = partEnd;
    }
    out.finish();
}

} // namespace QelCnv
