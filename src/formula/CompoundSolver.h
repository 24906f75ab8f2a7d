#pragma once

#include "FormulaParser.h"
#include "Report.h"

#include <QelCnv/Finding.h>

#include <QList>
#include <QString>

namespace QelCnv {

class ElementData;

// The conversion between formulas that the oxide basis relies on (an element's
// weight percentage into its oxide's); implemented above the formula layer.
class FormulaConverter {
public:
    virtual ~FormulaConverter() = default;
    virtual void Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                         QString &OutputValue, qint16 &Digits) = 0;
};

/*!
 * Turns a formula into its composition: per element the symbol, slot, atom
 * count, atomic and weight percentage, and the molar mass; on the oxide basis
 * (WtAsOx 1) every element but oxygen stands for its standard oxide. While
 * reports are on, each call writes its text report to the sink.
 *
 * Results occupy indices 1 to N of lists re-created with N + 1 entries, in
 * ascending slot order. Failures never throw: ErrorInFormula turns true; a
 * refused formula leaves the lists and the molar mass untouched, a formula
 * without elements gives lists of one empty entry and molar mass 0.
 * Example: "H2O" -> H, O; 2, 1; 66.66666, 33.33333 at.%; 11.18944, 88.81056 wt.%; 18.0152.
 */
class CompoundSolver {
public:
    CompoundSolver(const ElementData &elements, ReportSink &report);

    void setConverter(FormulaConverter *converter) { m_converter = converter; }

    bool showOutput() const { return m_showOutput; }
    void setShowOutput(bool value) { m_showOutput = value; }

    void SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                       QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc, qint16 WtAsOx,
                       float &MolecularMass, bool &ErrorInFormula);

    /*!
     * What the analysis of a formula refuses, ignores or reads differently
     * from what a person most likely meant, in text order. Errors are what
     * makes ErrorInFormula true; warnings what the analysis goes on without.
     * Writes no report. Example: "Xx2O" -> warning "unknown-symbol" at 0, length 3.
     */
    QList<Finding> checkFormula(const QString &formula);

private:
    struct Results {
        QList<QString> &elements;
        QList<qint16> &elementSlots;
        QList<float> &atoms;
        QList<float> &atomicPercent;
        QList<float> &weightPercent;
    };
    struct Totals {
        float molarMass = 0;
        float atoms = 0;
    };

    void solve(const QString &compound, Results results, qint16 basis, float &molarMass, bool &error);
    static void recreateLists(Results results, qsizetype size, bool emptyTexts);
    Totals sum(const Composition &composition) const;
    float weightPercent(int slot, float count, float molarMass) const;
    void fillElementBasis(const Composition &composition, const Totals &totals, Results results);
    void fillOxideBasis(const Composition &composition, const Totals &totals, Results results);
    void writeReport(const Composition &composition, const Results &results, bool oxideBasis);

    const ElementData &m_elements;
    ReportSink &m_report;
    FormulaConverter *m_converter = nullptr;
    FormulaParser m_parser;
    bool m_showOutput = false;
};

// The formula of an element's standard oxide for an oxide state above 0:
// even states give one atom of the element ("CaO", "SiO2"), odd ones two ("Na2O", "Al2O3").
QString oxideFormula(const QString &symbol, double oxideState);

} // namespace QelCnv
