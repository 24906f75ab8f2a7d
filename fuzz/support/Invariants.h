#pragma once

#include "conversion/FormulaConversion.h"

#include <QList>
#include <QString>

namespace QelCnv {
class Engine;
}

// Ends the run as a crash (libFuzzer keeps the input) when `condition` fails.
void require(bool condition, const char *invariant);
// As require(), with the texts involved printed.
void require(bool condition, const char *invariant, const QString &detail);

// Selects the default locale with a "." or a "," decimal separator.
void useDecimalComma(bool comma);

// The outputs of one SolveCompound call: the engine's parsed-formula lists.
struct SolveResult : QelCnv::ParsedFormula {
    // Lists and molar mass as a caller might pass them in, to see what a call keeps.
    static SolveResult prefilled();
    bool operator==(const SolveResult &other) const;
};

SolveResult solve(QelCnv::Engine &engine, const QString &formula, qint16 basis,
                  SolveResult start = SolveResult::prefilled());

// Whether the five lists have `size` entries each.
bool listsOfSize(const SolveResult &result, qsizetype size);

// Charges and signed numbers: the characters that refuse a formula at once.
bool hasRefusedCharacter(const QString &formula);

// Invariants of a successful analysis on the element basis.
void requireElementBasis(const QelCnv::Engine &engine, const SolveResult &result);

// Invariants of an analysis on the oxide basis, against the same formula's
// analysis on the element basis. Its lists hold no atomic percentages, and its
// weight percentages need not sum to 100: every oxide brings its own oxygen,
// whatever the formula holds ("CaCO3" gives CaO and CO2, 100 in all; "NaCl"
// gives Na2O and chlorine, about 114).
void requireOxideBasis(const SolveResult &oxide, const SolveResult &element);
