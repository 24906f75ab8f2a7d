#include "TablesMenuFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace QelCnv {

TablesMenuFilter::TablesMenuFilter(QAction &tables, QObject *parent) : QObject(parent), m_tables(tables) {}

void TablesMenuFilter::watchPanel(QWidget &frame)
{
    frame.installEventFilter(this);
    for (QLineEdit *box : frame.findChildren<QLineEdit *>())
        box->installEventFilter(this);
    // A text box's context menu events reach its viewport.
    for (QPlainTextEdit *box : frame.findChildren<QPlainTextEdit *>())
        box->viewport()->installEventFilter(this);
}

bool TablesMenuFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto *request = static_cast<QContextMenuEvent *>(event);
    QMenu *menu = menuFor(watched, request->pos());
    menu->setObjectName(QStringLiteral("mnuPanel"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!menu->isEmpty())
        menu->addSeparator();
    menu->addAction(&m_tables);
    menu->popup(request->globalPos());
    return true;
}

// The box's own edit menu, or an empty one; its parent is the widget it opens on.
QMenu *TablesMenuFilter::menuFor(QObject *watched, const QPoint &pos) const
{
    QMenu *menu = nullptr;
    if (auto *box = qobject_cast<QLineEdit *>(watched))
        menu = box->createStandardContextMenu();
    else if (auto *box = qobject_cast<QPlainTextEdit *>(watched->parent()))
        menu = box->createStandardContextMenu(pos);
    else
        menu = new QMenu;
    menu->setParent(qobject_cast<QWidget *>(watched), menu->windowFlags());
    return menu;
}

} // namespace QelCnv
