#include "StatusLabel.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace QelCnv {

namespace {

// Lines break between words, and inside a word longer than the line.
QTextOption wrapOption()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

struct WrappedLines {
    int count = 0;
    qreal height = 0;     // of all lines
    qreal lineHeight = 0; // of one line
};

WrappedLines wrapped(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(wrapOption());
    layout.beginLayout();
    WrappedLines lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.lineHeight = line.height();
        lines.height += line.height();
        ++lines.count;
    }
    layout.endLayout();
    return lines;
}

} // namespace

StatusLabel::StatusLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);
}

void StatusLabel::setStatus(const QString &text)
{
    m_status = text;
    setToolTip(text);
    fitText();
    emit statusChanged();
}

int StatusLabel::heightFor(int width, int minLines, int maxLines) const
{
    const QMargins margins = contentsMargins();
    const qreal lineHeight = wrapped(QStringLiteral("M"), font(), 1e6).lineHeight;
    const int needed =
        m_status.isEmpty() ? 0 : wrapped(m_status, font(), width - margins.left() - margins.right()).count;
    const int lines = std::clamp(needed, minLines, std::max(minLines, maxLines));
    return int(std::ceil(lines * lineHeight)) + margins.top() + margins.bottom();
}

void StatusLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void StatusLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(contentsRect()), text(), wrapOption());
}

bool StatusLabel::fits(const QString &text) const
{
    const QRect room = contentsRect();
    return wrapped(text, font(), room.width()).height <= room.height();
}

void StatusLabel::fitText()
{
    if (fits(m_status)) {
        setText(m_status);
        return;
    }
    // The longest beginning that fits with "…" behind it ...
    const QChar ellipsis(0x2026);
    qsizetype low = 0;
    qsizetype high = m_status.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(m_status.left(middle) + ellipsis))
            low = middle;
        else
            high = middle - 1;
    }
    // ... cut behind its last whole word, unless the first word alone does not fit.
    qsizetype cut = low;
    if (cut > 0 && cut < m_status.size() && !m_status[cut].isSpace()) {
        const qsizetype blank = m_status.lastIndexOf(QLatin1Char(' '), cut - 1);
        if (blank > 0)
            cut = blank;
    }
    while (cut > 0 && m_status[cut - 1].isSpace())
        --cut;
    setText(m_status.left(cut) + ellipsis);
}

} // namespace QelCnv
