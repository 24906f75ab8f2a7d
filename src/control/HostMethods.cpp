// The members that drive the panel of the current mode for a host.
#include "ConverterForm.h"

#include "SheetView.h"
#include "UserEvent.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace QelCnv {

void ConverterForm::SetData(const QString &Formula)
{
    switch (m_mode) {
    case 1:
        m_widgets.txtCompIn->setText(Formula);
        break;
    case 2:
        m_widgets.txtOtp->clear();
        m_widgets.txtOtp->setPlainText(Formula);
        break;
    case 3:
        m_widgets.txtC3->setText(Formula);
        break;
    default:
        break;
    }
}

void ConverterForm::Calculate()
{
    switch (m_mode) {
    case 1:
        m_converterPanel.cmdSolve_Click();
        break;
    case 2:
        m_textPanel.cmdSolve1_Click();
        break;
    case 3:
        m_gridPanel.cmdSolve3_Click();
        break;
    default:
        break;
    }
}

void ConverterForm::Copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    skipOnFailure([&] { clipboard->clear(); });
    skipOnFailure([&] {
        if (m_mode == 1)
            clipboard->setText(m_widgets.txtCOut->text());
        else if (m_mode == 2)
            clipboard->setText(m_report.text());
        else
            m_gridMenu.mnuCopy_Click();
    });
}

} // namespace QelCnv
