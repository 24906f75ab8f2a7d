#include "TextPanel.h"

#include "Analysis.h"
#include "TextBoxReport.h"

#include <QelCnv/Error.h>

#include <QPlainTextEdit>

namespace QelCnv {

void TextPanel::cmdSolve1_Click()
{
    try {
        m_engine.setShowOutput(true);
        const QString text = m_report.text();
        // The text before the first CR LF; all of it when there is none (left(-1)).
        const QString formula = text.left(text.indexOf(QLatin1String("\r\n")));
        ParsedFormula analysis;
        const int reportsBefore = m_report.reportsWritten();
        solveCompound(m_engine, formula, 0, analysis);
        // A refused formula writes no report: the old report's lines must not stand under it.
        if (m_report.reportsWritten() == reportsBefore && formula != text)
            m_txtOtp.setPlainText(formula);
    } catch (const Error &) {
        // The first failure ends the run; what it wrote stays.
    }
}

} // namespace QelCnv
