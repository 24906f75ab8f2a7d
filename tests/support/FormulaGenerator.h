#pragma once

#include <QRandomGenerator>
#include <QString>

// Formulas of the notation drawn at random: symbols (known and unknown),
// counts, nested bracket groups mostly paired, hydrate marks, subscript
// digits and stray characters.
QString randomFormula(QRandomGenerator &random);

// A generated formula with, now and then, a character the parser refuses or skips put in.
QString mutatedFormula(QRandomGenerator &random);
