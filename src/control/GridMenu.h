#pragma once

class QMenu;
class QPoint;
class QWidget;

namespace QelCnv {

class Engine;
class SheetView;

// The result grid's popup menu mnuPopUp: "Copy", "Print" and "Clear" on the whole used range,
// and "Tables…", the choice of atomic weights and oxides of the control's engine.
class GridMenu {
public:
    GridMenu(QWidget &control, SheetView &F1R, Engine &engine);

    // Opens the menu at a place on the screen.
    void popUp(const QPoint &globalPos);

    // Empties the clipboard, then copies the used range and leaves (1, 1) selected;
    // a copy past the size limit leaves the clipboard empty and says why in the status line.
    void mnuCopy_Click();
    // Prints the used range after the print dialog, with empty print texts.
    void mnuPrint_Click();
    // Empties the used range; the shown extent stays.
    void mnuClear_Click();
    // Opens the tables dialog; the choice made there stays while the control lives.
    void mnuTables_Click();

private:
    QWidget &m_control;
    SheetView &m_F1R;
    Engine &m_engine;
    QMenu *m_menu;
};

} // namespace QelCnv
