#include "GridPanel.h"

#include "StatusLabel.h"
#include "StatusLine.h"

#include "../grid/SheetModel.h"

#include <QelCnv/Engine.h>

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
    const bool oxides = formula.contains(QLatin1Char('O'));
    const Composition analysis = m_engine.Analyse(formula, oxides ? Basis::Oxide : Basis::Element);
    clearResults();
    m_F1R.setGridCellText(1, 1, QStringLiteral("Compound"));
    m_F1R.setGridCellText(1, 3, formula);
    showStatus(analysis);
    if (!analysis.solved()) {
        m_F1R.setGridCellText(2, 3, QStringLiteral("Can not be solved"));
        return;
    }
    writeElementRows(analysis);
    if (oxides)
        writeOxideSection(analysis);
    m_F1R.setGridMaxRow(m_F1R.GridLastRow());
    m_F1R.setGridMaxCol(m_F1R.GridLastCol());
}

void GridPanel::showStatus(const Composition &analysis)
{
    const Finding *shown = findingToShow(analysis.findings);
    if (!shown) {
        m_status.setStatus(molarMassStatus(analysis.molarMass, m_engine.AtomicWeightTable()));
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

void GridPanel::writeElementRows(const Composition &analysis)
{
    m_F1R.setGridCellText(2, 1, QStringLiteral("Molecular weight"));
    m_F1R.setGridCellNumber(2, 3, analysis.molarMass);
    m_F1R.setGridCellText(3, 1, QStringLiteral("Element"));
    m_F1R.setGridCellText(3, 2, QStringLiteral("Atoms"));
    m_F1R.setGridCellText(3, 3, QStringLiteral("At.%"));
    m_F1R.setGridCellText(3, 4, QStringLiteral("Wt.%"));
    int row = kFirstElementRow;
    for (const Composition::Element &element : analysis.elements) {
        m_F1R.setGridCellText(row, 1, element.symbol);
        m_F1R.setGridCellNumber(row, 2, element.atoms);
        m_F1R.setGridCellNumber(row, 3, element.atomicPercent);
        m_F1R.setGridCellNumber(row, 4, element.weightPercent);
        ++row;
    }
}

// The oxides, in the order of their elements, each into the first element row it matches.
void GridPanel::writeOxideSection(const Composition &analysis)
{
    m_F1R.setGridCellText(3, 5, QStringLiteral("Oxides"));
    m_F1R.setGridCellText(3, 6, QStringLiteral("Wt.%"));
    for (const Composition::Element &element : analysis.elements) {
        if (!element.oxide.isEmpty())
            writeOxide(element.oxide, element.oxideWeightPercent);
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
