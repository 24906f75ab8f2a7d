#include "EnterKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace QelCnv {

namespace {

bool isPlainEnter(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(event);
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void EnterKeyFilter::watch(QWidget &root)
{
    root.installEventFilter(this);
    for (QWidget *child : root.findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject *, QEvent *event)
{
    if (!isPlainEnter(*event) || QApplication::activePopupWidget())
        return false;
    // Claim Enter before any shortcut of the host, then press the button on the key itself.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        m_pressDefaultButton();
    return true;
}

} // namespace QelCnv
