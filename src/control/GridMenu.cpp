#include "GridMenu.h"

#include "SheetView.h"
#include "StatusLabel.h"
#include "UserEvent.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace QelCnv {

namespace {

void addItem(QMenu &menu, const char *name, const char *caption, auto handler)
{
    QAction *action = menu.addAction(QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, &menu, [handler] { runUserEvent(handler); });
}

} // namespace

GridMenu::GridMenu(QWidget &control, SheetView &F1R, StatusLabel &status, QAction &tables)
    : m_F1R(F1R), m_status(status), m_menu(new QMenu(&control))
{
    m_menu->setObjectName(QStringLiteral("mnuPopUp"));
    addItem(*m_menu, "mnuCopy", "Copy", [this] { mnuCopy_Click(); });
    addItem(*m_menu, "mnuPrint", "Print", [this] { mnuPrint_Click(); });
    addItem(*m_menu, "mnuClear", "Clear", [this] { mnuClear_Click(); });
    m_menu->addAction(&tables);
}

void GridMenu::popUp(const QPoint &globalPos) { m_menu->popup(globalPos); }

void GridMenu::mnuCopy_Click()
{
    QGuiApplication::clipboard()->clear();
    SheetModel &sheet = m_F1R.sheet();
    if (sheet.GridLastRow() < 1)
        return;
    sheet.GridSelectRange(1, 1, sheet.GridLastRow(), sheet.GridLastCol());
    m_F1R.copyForUser();
    sheet.GridSelectRange(1, 1, 1, 1);
}

void GridMenu::mnuPrint_Click()
{
    if (m_F1R.sheet().GridLastRow() < 1)
        return;
    m_F1R.setGridPrintText1(QString());
    m_F1R.setGridPrintText2(QString());
    m_F1R.setGridPrintText3(QString());
    m_F1R.GridPrint(true);
}

void GridMenu::mnuClear_Click()
{
    SheetModel &sheet = m_F1R.sheet();
    if (sheet.GridLastRow() >= 1)
        sheet.GridClearRange(1, 1, sheet.GridLastRow(), sheet.GridLastCol(), 1);
    m_status.setStatus(QString());
}

} // namespace QelCnv
