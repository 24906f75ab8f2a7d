#include "TextBoxReport.h"

#include <QPlainTextEdit>

namespace QelCnv {

QString textWithCrLf(const QPlainTextEdit &box)
{
    return box.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TextBoxReport::setReportText(const QString &text)
{
    m_box.setPlainText(text);
    ++m_reportsWritten;
}

} // namespace QelCnv
