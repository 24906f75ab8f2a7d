#include "GridPanel.h"

#include "Analysis.h"
#include "StatusLabel.h"
#include "StatusLine.h"

#include "../conversion/Engine.h"
#include "../grid/SheetModel.h"

#include <QLineEdit>

namespace QelCnv {

namespace {

constexpr int kFirstElementRow = 4;

} // namespace

bool oxideMatchesRow(const QString &symbol, const QString &oxide)
{
    if (symbol.size() == 1) {
        const QString second = oxide.mid(1, 1);
        if (second != second.toUpper())
            return false;
    }
    return oxide.startsWith(symbol);
}

void GridPanel::cmdSolve3_Click()
{
    m_engine.setShowOutput(false);
    const QString formula = m_txtC3.text();
    ParsedFormula analysis;
    solveCompound(m_engine, formula, 0, analysis);
    clearResults();
    m_F1R.setGridCellText(1, 1, QStringLiteral("Compound"));
    m_F1R.setGridCellText(1, 3, formula);
    showStatus(formula, analysis.molarMass);
    if (analysis.error) {
        m_F1R.setGridCellText(2, 3, QStringLiteral("Can not be solved"));
        return;
    }
    writeElementRows(analysis);
    if (formula.contains(QLatin1Char('O')))
        writeOxideSection(analysis);
    m_F1R.setGridMaxRow(m_F1R.GridLastRow());
    m_F1R.setGridMaxCol(m_F1R.GridLastCol());
}

void GridPanel::showStatus(const QString &formula, float molarMass)
{
    const QList<Finding> findings = m_engine.CheckFormula(formula);
    const Finding *shown = findingToShow(findings);
    if (!shown) {
        m_status.setStatus(molarMassStatus(molarMass));
        return;
    }
    m_status.setStatus(shown->message);
    selectSpan(m_txtC3, shown->position, shown->length);
}

void GridPanel::clearResults()
{
    if (m_F1R.GridLastRow() >= 1)
        m_F1R.GridClearRange(1, 1, m_F1R.GridLastRow(), m_F1R.GridLastCol(), 1);
}

void GridPanel::writeElementRows(const ParsedFormula &analysis)
{
    m_F1R.setGridCellText(2, 1, QStringLiteral("Molecular weight"));
    m_F1R.setGridCellNumber(2, 3, analysis.molarMass);
    m_F1R.setGridCellText(3, 1, QStringLiteral("Element"));
    m_F1R.setGridCellText(3, 2, QStringLiteral("Atoms"));
    m_F1R.setGridCellText(3, 3, QStringLiteral("At.%"));
    m_F1R.setGridCellText(3, 4, QStringLiteral("Wt.%"));
    for (qsizetype k = 1; k < analysis.elementSlots.size(); ++k) {
        const int row = kFirstElementRow - 1 + int(k);
        m_F1R.setGridCellText(row, 1, analysis.elements[k]);
        m_F1R.setGridCellNumber(row, 2, analysis.atoms[k]);
        m_F1R.setGridCellNumber(row, 3, analysis.atomicPercent[k]);
        m_F1R.setGridCellNumber(row, 4, analysis.weightPercent[k]);
    }
}

void GridPanel::writeOxideSection(ParsedFormula &analysis)
{
    m_F1R.setGridCellText(3, 5, QStringLiteral("Oxides"));
    m_F1R.setGridCellText(3, 6, QStringLiteral("Wt.%"));
    solveCompound(m_engine, m_txtC3.text(), 1, analysis);
    for (qsizetype i = 1; i < analysis.elementSlots.size(); ++i) {
        if (!analysis.elements[i].isEmpty())
            writeOxide(analysis.elements[i], analysis.weightPercent[i]);
    }
    const int lastRow = m_F1R.GridLastRow();
    if (lastRow < 1)
        return;
    m_F1R.GridSelectRange(3, 3, lastRow, 4);
    m_F1R.setGridNumberFormat(QStringLiteral("#.####"));
    m_F1R.GridSelectRange(3, 6, lastRow, 6);
    m_F1R.setGridNumberFormat(QStringLiteral("#.####"));
    m_F1R.GridSelectRange(1, 1, 1, 1);
}

// Writes the oxide into the first element row it matches; one that matches no row is dropped.
void GridPanel::writeOxide(const QString &oxide, float weightPercent)
{
    const int lastRow = m_F1R.GridLastRow();
    for (int row = kFirstElementRow; row <= lastRow; ++row) {
        if (oxideMatchesRow(m_F1R.GridCellText(row, 1), oxide)) {
            m_F1R.setGridCellText(row, 5, oxide);
            m_F1R.setGridCellNumber(row, 6, weightPercent);
            return;
        }
    }
}

} // namespace QelCnv
