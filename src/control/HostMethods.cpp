// The members that drive the panel of the current mode for a host.
#include "ConverterForm.h"

#include "SheetView.h"
#include "StatusLabel.h"
#include "UserEvent.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace QelCnv {

void ConverterForm::SetData(const QString &Formula)
{
    switch (Mode(m_mode)) {
    case Mode::Converter: m_widgets.txtCompIn->setText(Formula); break;
    case Mode::TextAnalysis:
        m_widgets.txtOtp->clear();
        m_widgets.txtOtp->setPlainText(Formula);
        break;
    case Mode::GridAnalysis: m_widgets.txtC3->setText(Formula); break;
    default: break;
    }
}

void ConverterForm::Calculate()
{
    switch (Mode(m_mode)) {
    case Mode::Converter: m_converterPanel.cmdSolve_Click(); break;
    case Mode::TextAnalysis: m_textPanel.cmdSolve1_Click(); break;
    case Mode::GridAnalysis: m_gridPanel.cmdSolve3_Click(); break;
    default: break;
    }
}

void ConverterForm::Copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    skipOnFailure([&] { clipboard->clear(); });
    skipOnFailure([&] {
        if (m_mode == qint16(Mode::Converter))
            clipboard->setText(m_widgets.txtCOut->text());
        else if (m_mode == qint16(Mode::TextAnalysis))
            clipboard->setText(m_report.text());
        else
            m_gridMenu.mnuCopy_Click();
    });
}

void ConverterForm::showFailure(const QString &message)
{
    const Mode panel = panelOf(m_mode);
    StatusLabel *status = panel == Mode::Converter ? m_widgets.lblStatus1
        : panel == Mode::TextAnalysis              ? m_widgets.lblStatus2
                                                   : m_widgets.lblStatus3;
    status->setStatus(message);
}

} // namespace QelCnv
