#pragma once

#include "conversion/FormulaConversion.h"
#include "formula/CompoundSolver.h"

#include "../../src/conversion/UnitTable.h"
#include "../../src/elements/ElementData.h"
#include "../../src/elements/ElementGrid.h"

#include <QList>
#include <QString>

namespace QelCnv::Reference {

/*!
 * The analysis and the conversions as they were before they were made fast:
 * a straightforward implementation kept for the tests, which check that the
 * engine answers bit for bit as this one does (lists, molar mass, report
 * text, converted values and digits). Tables are changed through elements().
 */
class Engine final : private FormulaConverter {
public:
    Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    void SolveCompound(const QString &Compound, QList<QString> &Elements, QList<qint16> &iElements,
                       QList<float> &sNoOfAtoms, QList<float> &AtomicPerc, QList<float> &WtPerc, qint16 WtAsOx,
                       float &MolecularMass, bool &ErrorInFormula);
    void Convert(const QString &InputElement, const QString &InputValue, const QString &OutputElement,
                 QString &OutputValue, qint16 &Digits) override;
    void Convert2(const QString &InputFormat, const QString &InputValue, const QString &OutputFormat,
                  QString &OutputValue, qint16 &Digits);

    void setShowOutput(bool value) { m_solver.setShowOutput(value); }
    void setSeparator(const QString &value) { m_separator = value; }
    QString reportText() const { return m_report.text; }
    ElementData &elements() { return m_elements; }

private:
    struct StoredReport final : ReportSink {
        void setReportText(const QString &value) override { text = value; }
        QString text;
    };

    ElementGrid m_elementGrid;
    ElementData m_elements;
    UnitTable m_units;
    StoredReport m_report;
    CompoundSolver m_solver;
    QString m_separator = QStringLiteral("/");
    FormulaPair m_convertWork;
    FormulaPair m_convert2Work;
};

} // namespace QelCnv::Reference
