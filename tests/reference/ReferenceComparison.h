#pragma once

#include "ReferenceEngine.h"

#include <QelCnv/Engine.h>

#include <QString>

#include <memory>
#include <utility>

namespace QelCnv::Reference {

// The engine under test and the reference, asked the same questions. Both
// write reports while the comparison runs.
class Comparison {
public:
    Comparison();

    QelCnv::Engine &engine() { return m_engine; }
    Engine &reference() { return m_reference; }

    // Each answers what differs between the two engines' answers, in words,
    // or an empty text when they agree bit for bit: every list entry, the
    // molar mass, the error flag and the report; the output value and the digits.
    QString solveDifference(const QString &formula, qint16 basis);
    QString convertDifference(const QString &input, const QString &value, const QString &output, qint16 digits);
    QString convert2Difference(const QString &input, const QString &value, const QString &output, qint16 digits);

    // Both engines on the same atomic weights ("built-in" or "2021") and oxide choices.
    void useWeights(const QString &table);
    void setOxide(const QString &symbol, const QString &oxide);
    void setSeparator(const QString &separator);

    Comparison(const Comparison &) = delete;
    Comparison &operator=(const Comparison &) = delete;
    ~Comparison();

private:
    struct SolveAnswer;
    QString solveDifference(const QString &formula, qint16 basis, SolveAnswer &mine, SolveAnswer &theirs);

    QelCnv::Engine m_engine;
    Engine m_reference;
    std::pair<std::unique_ptr<SolveAnswer>, std::unique_ptr<SolveAnswer>> m_reusedLists;
};

} // namespace QelCnv::Reference
