#pragma once

#include <QList>
#include <QString>

namespace QelCnv {
class ElementData;
}

// The element scan as the formula notation describes it, word for word: every
// symbol searched over the whole text, every group tested at every
// occurrence. Slow on purpose; the one-pass parser must answer the same.
struct LiteralResult {
    enum class Outcome { Parsed, Refused, Failed } outcome = Outcome::Parsed;
    QString workingFormula;
    QList<int> slotNumbers;
    QList<float> counts;
};

LiteralResult parseLiterally(const QelCnv::ElementData &elements, const QString &formula);
