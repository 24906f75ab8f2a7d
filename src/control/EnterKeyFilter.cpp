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

// A combo box's list lives in a popup window of its own inside the combo box.
bool isInPopup(QObject *watched)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window()->windowType() == Qt::Popup;
}

} // namespace

void EnterKeyFilter::watch(QWidget &root)
{
    root.installEventFilter(this);
    for (QWidget *child : root.findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!isPlainEnter(*event) || QApplication::activePopupWidget() || isInPopup(watched))
        return false;
    // Claim Enter before any shortcut of the host, then press the button on the key itself.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        m_pressDefaultButton();
    return true;
}

} // namespace QelCnv
