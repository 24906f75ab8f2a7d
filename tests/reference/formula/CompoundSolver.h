#pragma once

#include "../elements/ElementData.h"
#include "../formula/FormulaFindings.h"

#include "FormulaParser.h"
#include "Report.h"

#include <QelCnv/Composition.h>
#include <QelCnv/Finding.h>

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace QelCnv::Reference {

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

    /*!
     * The composition of a formula as one value, with its findings from the
     * same reading: per element the figures SolveCompound gives on the
     * element basis, and on the oxide basis also those it gives for the
     * element's oxide. A formula that cannot be solved has no elements.
     * Writes no report.
     */
    Composition analyse(const QString &formula, Basis basis);

    // One formula solved as a value, and how far the solving got: the
    // member's outputs follow from it. Refused and Failed write nothing;
    // SumsFailed leaves lists of found + 1 empty entries; FillFailed also the
    // molar mass and the entries reached; Solved everything.
    struct Solution {
        enum class Stage { Refused, Failed, SumsFailed, FillFailed, Solved };
        Stage stage = Stage::Refused;
        qsizetype found = 0;
        qsizetype reached = 0;                 // elements whose figures are complete
        FormulaCounts counts;                  // the reading: working formula, slots and counts
        Composition composition;               // molar mass and elements (formula texts are the caller's to fill)
        QVarLengthArray<float, 16> oxideUnits; // per element: its oxide's formula units (oxide basis)
    };
    // Solves a formula into `solution`, reusing its storage; findings, if
    // given, hear what the parser refused, skipped or read doubtfully.
    void solveValue(const QString &formula, Basis basis, FormulaFindings *findings, Solution &solution);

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

    static void recreateLists(Results results, qsizetype size, bool emptyTexts);
    void writeLists(const Solution &solution, bool oxideBasis, Results results, float &molarMass, bool &error);
    static void writeElementBasis(const Solution &solution, Results results);
    static void writeOxideBasis(const Solution &solution, Results results);
    Totals sum(const FormulaCounts &composition) const;
    float weightPercent(int slot, float count, float molarMass) const;
    static float atomicPercent(float count, const Totals &totals);
    // An element's chosen oxide: its formula, formula units and weight
    // percentage from the element's; nothing for an element without an oxide.
    struct Oxide {
        QString formula;
        float units = 0;
        float weightPercent = 0;
    };
    std::optional<Oxide> oxideOf(int slot, float count, float elementPercent);
    void fillComposition(const FormulaCounts &counts, Basis basis, Solution &solution);
    void writeReport(const Solution &solution, const Results &results, bool oxideBasis);

    const ElementData &m_elements;
    ReportSink &m_report;
    FormulaConverter *m_converter = nullptr;
    FormulaParser m_parser;
    bool m_showOutput = false;
    // The member's working solutions, kept for their storage: one per level,
    // since the oxide basis converts and a conversion solves once more inside it.
    std::array<Solution, 2> m_solutions;
    int m_depth = 0;
};

// Turns a solver's reports off for the length of a check or a value analysis
// (the oxide basis converts, and conversions analyse) and back on afterwards.
class ReportsPaused {
public:
    explicit ReportsPaused(CompoundSolver &solver) : m_solver(solver), m_showOutput(solver.showOutput())
    {
        m_solver.setShowOutput(false);
    }
    ~ReportsPaused() { m_solver.setShowOutput(m_showOutput); }
    ReportsPaused(const ReportsPaused &) = delete;
    ReportsPaused &operator=(const ReportsPaused &) = delete;

private:
    CompoundSolver &m_solver;
    bool m_showOutput;
};

} // namespace QelCnv::Reference
