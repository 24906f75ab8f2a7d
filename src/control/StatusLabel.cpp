#include "StatusLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace QelCnv {

StatusLabel::StatusLabel(Lines lines, QWidget *parent)
    : QLabel(parent)
    , m_lines(lines)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(lines == Lines::Wrapped);
    setAlignment(Qt::AlignLeft | (lines == Lines::Wrapped ? Qt::AlignTop : Qt::AlignVCenter));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);
}

void StatusLabel::setStatus(const QString &text)
{
    m_status = text;
    setToolTip(text);
    fitText();
}

void StatusLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

bool StatusLabel::fits(const QString &text) const
{
    const QRect room = contentsRect();
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    return needed.height() <= room.height();
}

void StatusLabel::fitText()
{
    if (m_lines == Lines::One) {
        setText(fontMetrics().elidedText(m_status, Qt::ElideRight, contentsRect().width()));
        return;
    }
    if (fits(m_status)) {
        setText(m_status);
        return;
    }
    // The longest beginning that fits with "…" behind it.
    qsizetype low = 0;
    qsizetype high = m_status.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(m_status.left(middle) + QChar(0x2026)))
            low = middle;
        else
            high = middle - 1;
    }
    setText(m_status.left(low) + QChar(0x2026));
}

} // namespace QelCnv
