#pragma once

#include <QelCnv/Finding.h>

#include <QList>
#include <QString>
#include <QStringView>

namespace QelCnv {

/*!
 * Collects, while the parser reads a formula, what it refuses, skips or reads
 * differently from what a person most likely meant. The parser reports on its
 * working text (after the hydrate rewrite); spans are turned into spans of the
 * formula as typed through the rewrite's origins. Messages name the text.
 */
class FormulaFindings {
public:
    explicit FormulaFindings(const QString &formula) : m_formula(formula) {}

    // Where each character of the working text came from; identity when unset.
    void setOrigins(QList<qsizetype> origins) { m_origins = std::move(origins); }

    // Hooks of the parser; positions are in the working text, ends exclusive.
    void refusedCharacters();
    void tooLong(qsizetype length);
    void unbalancedBracket(QStringView working, qsizetype position);
    void invalidNumber(qsizetype begin, qsizetype end);
    void countOverflow(qsizetype begin, qsizetype end);
    // A symbol of the table and the count after it, or a group's closing
    // bracket and its multiplier; `run` is where the number run begins.
    void readAmount(QStringView working, qsizetype begin, qsizetype run, qsizetype end, float amount);
    void unknownSymbol(qsizetype begin, qsizetype end);
    void consumed(qsizetype begin, qsizetype end);
    // Everything the scan did not consume, in one pass over the working text.
    void finishScan(QStringView working);
    void noElements();
    void sumsOverflow();

    // The findings, errors first at equal positions, whole-input ones last.
    QList<Finding> take();

private:
    struct Span {
        qsizetype position;
        qsizetype length;
    };
    Span original(qsizetype begin, qsizetype end) const;
    QStringView typed(Span span) const { return QStringView(m_formula).mid(span.position, span.length); }
    void add(Finding::Severity severity, const QString &code, Span span, QString message);
    void addAlternativesOrRefusedComma();
    void ignoredText(qsizetype begin, qsizetype end);
    void addUnknownSymbol(Span span, QStringView hint);
    QString quotedWithStar(qsizetype position) const;

    const QString &m_formula;
    QList<qsizetype> m_origins;
    QList<Span> m_consumed; // working-text spans, in text order
    QList<Finding> m_findings;
};

} // namespace QelCnv
