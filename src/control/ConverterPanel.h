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
    // also when the run fails) and writes the result into txtCOut. Reports stay
    // off. The status line says why the texts as typed fail or are doubtful,
    // with the offending text selected; it is empty for a sound conversion.
    void cmdSolve_Click();

private:
    void repairUnitSelection();
    void showStatus(const QList<Finding> &findings);

    const FormWidgets &m_widgets;
    Engine &m_engine;
};

// The digits a text asks for: -1 when it is empty or no number, else the
// number rounded half to even and clamped to -32768 ... 32767. "3.5" -> 4.
qint16 digitsFromText(QStringView text);

// The list entry a combo box's text names exactly (case-sensitively), or -1:
// a typed text equal to an entry counts as that entry selected.
int selectedEntry(const QComboBox &combo);

} // namespace QelCnv
