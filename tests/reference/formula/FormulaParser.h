#pragma once

#include "../elements/ElementData.h"
#include "../formula/FormulaFindings.h"

#include "BracketPairing.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <array>

namespace QelCnv::Reference {

// What a formula holds: its working text after the hydrate rewrite, and the
// elements found with their atom counts, in ascending slot order. The working
// text refers to the parsed formula itself when there was nothing to rewrite.
struct FormulaCounts {
    QString rewritten;
    QStringView workingFormula;
    QVarLengthArray<int, 16> elementSlots;
    QVarLengthArray<float, 16> counts;
};

/*!
 * Reads a formula in one pass. Symbols are matched case-sensitively against
 * the element table ("Co" cobalt, "CO" carbon and oxygen, "co" nothing); a
 * number after a symbol or a closing bracket counts, bracket groups multiply
 * their content, hydrate marks become groups, anything else is ignored.
 * Example: "K3[Fe(CN)6]" -> C 6, N 6, K 3, Fe 1.
 *
 * Counts read "." as their decimal point under every locale ("Fe0.95O").
 *
 * parse() returns false for a refused formula (",", "-", "+", "−", or brackets
 * that do not pair) and throws QelCnv::Error for a failure while reading (a
 * number run that is no number, a count beyond single precision, a working
 * formula longer than 32767 characters). With `findings` it also tells them
 * what it refused, skipped or read doubtfully. Not reentrant: it keeps
 * working storage between calls.
 */
class FormulaParser {
public:
    explicit FormulaParser(const ElementData &elements) : m_elements(elements) {}

    bool parse(const QString &formula, FormulaCounts &result, FormulaFindings *findings = nullptr);

private:
    bool parseText(const QString &formula, FormulaCounts &result);
    void readMultipliers(QStringView text);
    void scanElements(QStringView text, FormulaCounts &result);
    float readAmount(QStringView text, qsizetype begin, qsizetype run);
    void addAmount(int slot, float amount);

    const ElementData &m_elements;
    BracketPairs m_pairs;
    QList<float> m_multipliers;
    ActiveGroups m_multiplying; // covering groups whose multiplier is not 1
    std::array<float, 107> m_counts{};
    QVarLengthArray<int, 16> m_touched;
    FormulaFindings *m_findings = nullptr;
};

// Where the number run (digits, subscript digits and ".") that starts at `position` ends.
qsizetype numberRunEnd(QStringView text, qsizetype position);

// Reads the number run that starts at `position`, with "." as its decimal
// point; `none` when there is none. Throws a type mismatch for a run that is
// no number and an overflow beyond single precision. Example: "H2.5O" at 1 -> 2.5.
float readNumberRun(QStringView text, qsizetype position, float none);

} // namespace QelCnv::Reference
