#pragma once

class QPlainTextEdit;

namespace QelCnv {

class Engine;
class TextBoxReport;

// The text analysis panel: the formula on the first line of txtOtp becomes its report.
class TextPanel {
public:
    TextPanel(QPlainTextEdit &txtOtp, TextBoxReport &report, Engine &engine)
        : m_txtOtp(txtOtp), m_report(report), m_engine(engine)
    {
    }

    // Analyses the text before the first CR LF with reports on; a formula the
    // analysis refuses leaves only that first line. A failure ends the run silently.
    void cmdSolve1_Click();

private:
    QPlainTextEdit &m_txtOtp;
    TextBoxReport &m_report;
    Engine &m_engine;
};

} // namespace QelCnv
