#pragma once

#include <QString>

namespace QelCnv {

// The oxide an element is reported as on the oxide basis: its formula and the
// atoms of the element in one formula unit ("Fe3O4": 3). No formula: the
// element has no oxide and keeps its own weight percentage.
struct OxideChoice {
    QString formula;
    double elementAtoms = 0;

    bool exists() const { return !formula.isEmpty(); }
    friend bool operator==(const OxideChoice &, const OxideChoice &) = default;
};

// The formula of an element's standard oxide for an oxide state above 0:
// even states give one atom of the element ("CaO", "SiO2"), odd ones two ("Na2O", "Al2O3").
QString oxideFormula(const QString &symbol, double oxideState);

// The standard oxide of an element with this oxide state; none for a state of
// 0 or less, and for a text cell (NaN).
OxideChoice standardOxide(const QString &symbol, double oxideState);

} // namespace QelCnv
