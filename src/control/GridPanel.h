#pragma once

#include <QString>

class QLineEdit;

namespace QelCnv {

class Engine;
class SheetModel;
class StatusLabel;
struct Composition;

// The grid analysis panel: the formula of txtC3 as a results table in F1R.
class GridPanel {
public:
    GridPanel(QLineEdit &txtC3, SheetModel &F1R, StatusLabel &status, Engine &engine)
        : m_txtC3(txtC3), m_F1R(F1R), m_status(status), m_engine(engine)
    {
    }

    // Clears F1R and writes the molar mass and per element the atoms, At.% and
    // Wt.%; with a capital "O" in the formula also each element's oxide and
    // its Wt.%, formatted "#.####". "Can not be solved" when the analysis fails.
    // One analysis of the formula gives the table and the status line.
    // The status line says why a formula fails or is doubtful, with the
    // offending text selected in txtC3, else its molar mass.
    void cmdSolve3_Click();

private:
    void showStatus(const Composition &analysis);
    void clearResults();
    void writeElementRows(const Composition &analysis);
    void writeOxideSection(const Composition &analysis);
    void writeOxide(const QString &oxide, float weightPercent);

    QLineEdit &m_txtC3;
    SheetModel &m_F1R;
    StatusLabel &m_status;
    Engine &m_engine;
};

// Whether an oxide formula belongs to the element row holding `symbol`: it
// begins with the symbol and, for a one-letter symbol, its second character is
// no lower-case letter. "CO2" matches "C"; "CaO" matches "Ca" but not "C".
bool oxideMatchesRow(const QString &symbol, const QString &oxide);

} // namespace QelCnv
