#pragma once

#include <QelCnv/Finding.h>

#include <QList>
#include <QString>

namespace QelCnv {

// Per element, or with every element but oxygen standing for its standard oxide.
enum class Basis { Element, Oxide };

/*!
 * What a formula holds, as one value: the formula as given and as read (the
 * hydrate notation written out), the molar mass, per element in ascending
 * atomic number its atoms per formula unit and its atomic and weight
 * percentages, on the oxide basis also its oxide and the oxide's weight
 * percentage, and the findings: why the analysis fails or is doubtful.
 * A formula that cannot be solved has no elements and error findings.
 * Example: "CaCO3" -> C 1, O 3, Ca 1; molar mass 100.0869.
 */
struct Composition {
    struct Element {
        QString symbol;
        qint16 atomicNumber = 0;
        float atoms = 0;
        float atomicPercent = 0;
        float weightPercent = 0;
        QString oxide;                // oxide basis: "" for an element without an oxide, and for oxygen
        float oxideWeightPercent = 0; // oxide basis: the oxide's weight percentage

        friend bool operator==(const Element &, const Element &) = default;
    };

    QString formula;
    QString workingFormula;
    float molarMass = 0;
    QList<Element> elements;
    QList<Finding> findings;

    bool solved() const { return !elements.isEmpty(); }

    friend bool operator==(const Composition &, const Composition &) = default;
};

} // namespace QelCnv
