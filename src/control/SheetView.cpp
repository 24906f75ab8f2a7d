#include "SheetView.h"

#include <QelCnv/Error.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyledItemDelegate>

#include <new>

namespace QelCnv {

namespace {

/*!
 * Shows a cell's text no longer than a view can show: a text of a million
 * characters would otherwise be measured and laid out whole each time the
 * column is sized to its contents or the cell is painted, which takes
 * seconds. A longer text is cut to its first kShownCharacters (the view
 * elides it anyway), and no column grows wider than the view.
 */
class ShownTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr qsizetype kShownCharacters = 1000;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The view adds a pixel for the grid line.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            size.setWidth(std::min(size.width(), view->viewport()->width() - 1));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.size() > kShownCharacters) {
            option->text.truncate(kShownCharacters);
            option->text += QChar(0x2026);
        }
    }
};

} // namespace

SheetView::SheetView(QWidget *parent) : QTableView(parent), m_sheet(new SheetModel(this))
{
    setModel(m_sheet);
    setItemDelegate(new ShownTextDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(m_sheet, &SheetModel::selectionChanged, this, &SheetView::showSheetSelection);
    // Rows and columns that appear or go may show more or less of the sheet's selection.
    for (auto signal : {&SheetModel::rowsInserted, &SheetModel::rowsRemoved, &SheetModel::columnsInserted,
                        &SheetModel::columnsRemoved})
        connect(m_sheet, signal, this, &SheetView::showSheetSelection);
    showSheetSelection();
}

void SheetView::GridCopy()
{
    QGuiApplication::clipboard()->setMimeData(rangeMimeData(*m_sheet, m_sheet->selection(), m_copyLimit).release());
}

// A key event may let no exception out: what the copy throws is caught and told.
void SheetView::copyForUser()
{
    QString reason;
    try {
        GridCopy();
        return;
    } catch (const Error &error) {
        reason = error.code() == Error::Code::Overflow
            ? QStringLiteral("Not copied: the selection's text would pass %1 characters.").arg(m_copyLimit)
            : QStringLiteral("Not copied: %1").arg(QLatin1String(error.what()));
    } catch (const std::bad_alloc &) {
        reason = QStringLiteral("Not copied: not enough memory for the selection's text.");
    }
    QGuiApplication::clipboard()->clear();
    emit copyRefused(reason);
}

void SheetView::GridPrint(bool showDialog)
{
    if (m_sheet->GridLastRow() < 1)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (showDialog && !confirmPrinter(printer))
        return;
    printGridRange(printer, *m_sheet, {1, 1, m_sheet->GridLastRow(), m_sheet->GridLastCol()}, m_printTexts);
}

bool SheetView::confirmPrinter(QPrinter &printer)
{
    if (m_printDialogHook)
        return m_printDialogHook(printer);
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

bool SheetView::event(QEvent *event)
{
    // Ctrl+C belongs to the grid while it has the focus, whatever the host binds it to.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyForUser();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Menu) {
        emit menuRequested(currentCellOnScreen());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    takeViewSelection();
}

void SheetView::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    takeViewSelection();
    if (event->button() == Qt::RightButton)
        emit menuRequested(event->globalPosition().toPoint());
}

void SheetView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    takeViewSelection();
}

void SheetView::contextMenuEvent(QContextMenuEvent *event)
{
    // A right button press has asked for the menu already.
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit menuRequested(viewport()->mapToGlobal(event->pos()));
    event->accept();
}

void SheetView::showSheetSelection()
{
    const GridRange range = m_sheet->selection();
    const int lastRow = std::min(range.row2, m_sheet->rowCount());
    const int lastCol = std::min(range.col2, m_sheet->columnCount());
    if (range.row1 > lastRow || range.col1 > lastCol) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex topLeft = m_sheet->index(range.row1 - 1, range.col1 - 1);
    selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, m_sheet->index(lastRow - 1, lastCol - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

void SheetView::takeViewSelection()
{
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return;
    // The selection is contiguous; its bounding block is the sheet's range.
    QRect block;
    for (const QItemSelectionRange &part : selection)
        block |= QRect(QPoint(part.left(), part.top()), QPoint(part.right(), part.bottom()));
    m_sheet->GridSelectRange(block.top() + 1, block.left() + 1, block.bottom() + 1, block.right() + 1);
}

QPoint SheetView::currentCellOnScreen() const
{
    const QRect cell = visualRect(currentIndex());
    return viewport()->mapToGlobal(cell.isValid() ? cell.center() : viewport()->rect().center());
}

} // namespace QelCnv
