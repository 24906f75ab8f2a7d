#pragma once

#include "SheetPrinter.h"

#include "../grid/GridClipboard.h"
#include "../grid/SheetModel.h"

#include <QTableView>

#include <functional>

class QPrinter;

namespace QelCnv {

/*!
 * A spreadsheet-like view of its own SheetModel: cells are selected as one
 * block, which the sheet keeps (the user's choice goes to the sheet after
 * each mouse or key event, GridSelectRange shows in the view); Ctrl+C copies
 * the selection, or says why it could not; a right button press and the context-menu key ask for the
 * popup menu. The sheet's print texts and printing live here.
 */
class SheetView final : public QTableView {
    Q_OBJECT
public:
    // Stands in for the print dialog: sets up the printer and says whether to print.
    using PrintDialogHook = std::function<bool(QPrinter &)>;

    explicit SheetView(QWidget *parent = nullptr);

    SheetModel &sheet() { return *m_sheet; }
    const SheetModel &sheet() const { return *m_sheet; }

    // Puts the selection on the clipboard as tab-separated rows and as an HTML
    // table. A selection whose text would pass the copy limit is an overflow,
    // and the clipboard is left as it was.
    void GridCopy();
    // GridCopy for a user's command: a copy that fails empties the clipboard and
    // is told through copyRefused() instead of throwing.
    void copyForUser();
    // The most characters one form of a copy may hold; kMaxCopyCharacters unless set.
    void setCopyLimit(qsizetype characters) { m_copyLimit = characters; }
    // Prints the used range with grid lines, after the print dialog when showDialog is true;
    // an empty sheet prints nothing and shows no dialog.
    void GridPrint(bool showDialog);
    // The page header, the page footer and the title above the table.
    void setGridPrintText1(const QString &text) { m_printTexts.header = text; }
    void setGridPrintText2(const QString &text) { m_printTexts.footer = text; }
    void setGridPrintText3(const QString &text) { m_printTexts.title = text; }
    const PrintTexts &printTexts() const { return m_printTexts; }

    void setPrintDialogHook(PrintDialogHook hook) { m_printDialogHook = std::move(hook); }

signals:
    // A right button press or the context-menu key, at this place on the screen.
    void menuRequested(const QPoint &globalPos);
    // Ctrl+C copied nothing, and emptied the clipboard; the reason is for a status line.
    void copyRefused(const QString &reason);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showSheetSelection();
    void takeViewSelection();
    bool confirmPrinter(QPrinter &printer);
    QPoint currentCellOnScreen() const;

    SheetModel *m_sheet;
    PrintTexts m_printTexts;
    PrintDialogHook m_printDialogHook;
    qsizetype m_copyLimit = kMaxCopyCharacters;
};

} // namespace QelCnv
