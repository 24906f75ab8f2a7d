#include "FormulaGenerator.h"

#include <QStringList>

namespace {

QString randomSequence(QRandomGenerator &random, int depth);

// A bracket group of any kinds, mostly paired, with an optional multiplier.
QString randomGroup(QRandomGenerator &random, int depth)
{
    static const QStringList openings = {"(", "[", "("};
    static const QStringList closings = {")", "]", "]"};
    // Multipliers whose products round (0.1, 0.7, 1.3) as well as exact ones.
    static const QStringList multipliers = {"", "", "2", "3", "0.5", "1.5", "10", "0", ".", "0.1", "0.7", "1.3"};
    const QString inner = randomSequence(random, depth + 1);
    const QString open = openings[random.bounded(int(openings.size()))];
    const QString close = random.bounded(10) == 0 ? QString() : closings[random.bounded(int(closings.size()))];
    return open + inner + close + multipliers[random.bounded(int(multipliers.size()))];
}

QString randomSequence(QRandomGenerator &random, int depth)
{
    // clang-format off
    static const QStringList pieces = {
        "H", "He", "C", "Ca", "Co", "O", "N", "Na", "Nb", "Fe", "U", "Unq", "Cl", "S", "Sn", "Xx", "CO",
        "2", "0", "12", "3", "0.5", ".", "1.5", "0.7", "1.3", "91.85156631469727", "9007201939095553",
        "*", " ", "x", "e", "a", ")", "]",
        QString::fromUtf8("·"), QString::fromUtf8("₂"), QString::fromUtf8("é"), "7", "10",
    };
    // clang-format on
    QString formula;
    const int length = random.bounded(0, depth == 0 ? 12 : 5);
    for (int i = 0; i < length; ++i) {
        if (depth < 4 && random.bounded(4) == 0)
            formula += randomGroup(random, depth);
        else if (random.bounded(12) != 0 || depth > 0)
            formula += pieces[random.bounded(int(pieces.size()) - 6)];
        else
            formula += pieces[random.bounded(int(pieces.size()))];
    }
    return formula;
}

} // namespace

QString randomFormula(QRandomGenerator &random) { return randomSequence(random, 0); }

// A generated formula with, now and then, a character the parser refuses or skips put in.
QString mutatedFormula(QRandomGenerator &random)
{
    static const QStringList inserts = {",", "+", "-", "=", "#", "Xx", "co", "2", ".", "(", ")", "*2"};
    QString formula = randomFormula(random);
    if (random.bounded(4) == 0) {
        const QString &insert = inserts[random.bounded(int(inserts.size()))];
        formula.insert(random.bounded(int(formula.size()) + 1), insert);
    }
    return formula;
}
