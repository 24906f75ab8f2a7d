#pragma once

#include "FormWidgets.h"

#include <QelCnv/Finding.h>

#include <QStringView>
#include <QtGlobal>

class QComboBox;

namespace QelCnv {

class Engine;

// The converter panel: a value in one formula and unit into another.
class ConverterPanel {
public:
    ConverterPanel(const FormWidgets &widgets, Engine &engine) : m_widgets(widgets), m_engine(engine) {}

    // Converts with the separator "/" (the host's separator is back afterwards,
    // also when the run fails) and writes the result into txtCOut, shown from
    // its first character with the whole value as tool tip; a conversion that
    // fails leaves txtCOut empty. A compound box's trailing total mark ("FeOT")
    // is read as table labels read it. Reports stay off. The status line says
    // why the texts as typed fail or are doubtful, with the offending text
    // selected, and when the digits asked pass what the result holds; it is
    // empty for a sound conversion.
    void cmdSolve_Click();
    // Whether the panel shows a result (or why there is none): it has converted since the control was made.
    bool showsResult() const { return m_hasRun; }

private:
    void repairUnitSelection();
    void showResult(const QString &result);
    // `shown` is the finding the status line shows, or null.
    void showStatus(const Finding *shown, const QString &result, qint16 digitsAsked, qsizetype inputFormulaSize,
                    qsizetype outputFormulaSize);

    const FormWidgets &m_widgets;
    Engine &m_engine;
    bool m_hasRun = false;
};

// The formula a compound box holds: its text without a trailing total mark
// ("FeOT" -> "FeO", "FeTOT" -> "Fe"), read as a table label's; the rest stays
// as typed, so spans in it are spans in the box.
QString formulaInCompoundBox(const QString &typed);

// The digits a text asks for: -1 when it is empty or no number, else the
// number rounded half to even and clamped to -32768 ... 32767. "3.5" -> 4.
qint16 digitsFromText(QStringView text);

// The list entry a combo box's text names exactly (case-sensitively), or -1:
// a typed text equal to an entry counts as that entry selected.
int selectedEntry(const QComboBox &combo);

} // namespace QelCnv
