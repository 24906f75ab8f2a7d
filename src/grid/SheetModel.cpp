#include "SheetModel.h"

#include "../common/Checked.h"
#include "../common/NumberText.h"

#include <algorithm>

namespace QelCnv {

namespace {

void requireCell(int row, int column)
{
    if (row < 1 || column < 1)
        Checked::fail(Error::Code::SubscriptOutOfRange);
}

GridRange checkedRange(int row1, int col1, int row2, int col2)
{
    requireCell(row1, col1);
    requireCell(row2, col2);
    return GridRange::between(row1, col1, row2, col2);
}

} // namespace

QVariant SheetModel::cellValue(int row, int column) const
{
    const auto cell = m_cells.find({row, column});
    return cell == m_cells.end() ? QVariant() : cell->second;
}

int SheetModel::GridLastRow() const { return m_cells.empty() ? 0 : m_cells.rbegin()->first.first; }

int SheetModel::GridLastCol() const
{
    int last = 0;
    for (const auto &[cell, value] : m_cells)
        last = std::max(last, cell.second);
    return last;
}

void SheetModel::setGridCellText(int row, int column, const QString &text)
{
    writeCell(row, column, text.isEmpty() ? QVariant() : QVariant(text));
}

void SheetModel::setGridCellNumber(int row, int column, double value) { writeCell(row, column, value); }

void SheetModel::writeCell(int row, int column, QVariant value)
{
    requireCell(row, column);
    if (value.isValid())
        m_cells[{row, column}] = std::move(value);
    else
        m_cells.erase({row, column});
    cellsChanged({row, column, row, column});
}

void SheetModel::setGridMaxRow(int rows)
{
    if (rows < 0)
        Checked::fail(Error::Code::SubscriptOutOfRange);
    m_maxRow = rows;
    refreshExtent();
}

void SheetModel::setGridMaxCol(int columns)
{
    if (columns < 0)
        Checked::fail(Error::Code::SubscriptOutOfRange);
    m_maxCol = columns;
    refreshExtent();
}

void SheetModel::GridClearRange(int row1, int col1, int row2, int col2, int kind)
{
    const GridRange range = checkedRange(row1, col1, row2, col2);
    if (kind != 1)
        Checked::fail(Error::Code::TypeMismatch);
    std::erase_if(m_cells, [&](const auto &cell) { return range.contains(cell.first.first, cell.first.second); });
    m_formats.apply(range, NumberFormat::General);
    cellsChanged(range);
}

void SheetModel::GridSelectRange(int row1, int col1, int row2, int col2)
{
    const GridRange range = checkedRange(row1, col1, row2, col2);
    if (range == m_selection)
        return;
    m_selection = range;
    emit selectionChanged();
}

void SheetModel::setGridNumberFormat(const QString &format)
{
    m_formats.apply(m_selection, numberFormatFromText(format));
    cellsChanged(m_selection);
}

QString SheetModel::numberText(int row, int column, double value) const
{
    if (m_formats.at(row, column) == NumberFormat::UpToFourDecimals)
        return withAtMostDecimals(value, 4, NumberText::decimalSeparator());
    return GridModel::numberText(row, column, value);
}

void SheetModel::cellsChanged(const GridRange &range)
{
    refreshExtent();
    const int lastRow = std::min(range.row2, m_shownRows);
    const int lastCol = std::min(range.col2, m_shownCols);
    if (range.row1 <= lastRow && range.col1 <= lastCol)
        emit dataChanged(index(range.row1 - 1, range.col1 - 1), index(lastRow - 1, lastCol - 1));
}

void SheetModel::refreshExtent()
{
    const int rows = std::max(m_maxRow, GridLastRow());
    const int columns = std::max(m_maxCol, GridLastCol());
    if (rows > m_shownRows) {
        beginInsertRows({}, m_shownRows, rows - 1);
        m_shownRows = rows;
        endInsertRows();
    } else if (rows < m_shownRows) {
        beginRemoveRows({}, rows, m_shownRows - 1);
        m_shownRows = rows;
        endRemoveRows();
    }
    if (columns > m_shownCols) {
        beginInsertColumns({}, m_shownCols, columns - 1);
        m_shownCols = columns;
        endInsertColumns();
    } else if (columns < m_shownCols) {
        beginRemoveColumns({}, columns, m_shownCols - 1);
        m_shownCols = columns;
        endRemoveColumns();
    }
}

int SheetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_shownRows; }

int SheetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_shownCols; }

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::TextAlignmentRole)
        return GridModel::data(index, role);
    const bool number = cellValue(index.row() + 1, index.column() + 1).typeId() == QMetaType::Double;
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
}

Qt::ItemFlags SheetModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? columnLetters(section + 1) : QString::number(section + 1);
}

QString columnLetters(int column)
{
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QLatin1Char(char('A' + (column - 1) % 26)));
    return letters;
}

} // namespace QelCnv
