#include "StatusLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>
#include <QTextOption>

namespace QelCnv {

namespace {

// Wrapped lines break between words, and inside a word longer than the line.
QTextOption wrapOption()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

qreal wrappedHeight(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(wrapOption());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

StatusLabel::StatusLabel(Lines lines, QWidget *parent)
    : QLabel(parent)
    , m_lines(lines)
{
    setTextFormat(Qt::PlainText);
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

void StatusLabel::paintEvent(QPaintEvent *event)
{
    if (m_lines == Lines::One) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(contentsRect()), text(), wrapOption());
}

bool StatusLabel::fits(const QString &text) const
{
    const QRect room = contentsRect();
    return wrappedHeight(text, font(), room.width()) <= room.height();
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
