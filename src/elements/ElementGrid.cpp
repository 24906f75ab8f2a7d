#include "ElementGrid.h"

#include "ElementTableData.h"

#include <cmath>

namespace QelCnv {

namespace Data = ElementTableData;

namespace {

// The table's texts are static: they are handed out without copying, and
// texts that share them need no reference counting.
QVariant text(std::u16string_view value)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(value.data()), qsizetype(value.size()));
}

QVariant elementColumn(const Data::ElementRow &element, int column)
{
    switch (column) {
    case 1: return double(element.atomicNumber);
    case 2: return text(element.symbol);
    case 3: return text(element.name);
    case 4: return element.atomicWeight;
    case 5: return std::isnan(element.oxideState) ? QVariant(QStringLiteral("-")) : QVariant(element.oxideState);
    }
    for (const Data::ExtraCell &cell : Data::kExtraCells) {
        if (cell.row == element.atomicNumber + 1 && cell.column == column)
            return cell.text ? text(cell.text) : QVariant(cell.number);
    }
    return {};
}

} // namespace

QVariant ElementGrid::cellValue(int row, int column) const
{
    if (column < 1 || column > Data::kColumnCount)
        return {};
    if (row == 1)
        return text(Data::kHeaders[column - 1]);
    if (row < 2 || row > Data::kElementCount + 1)
        return {};
    return elementColumn(Data::kElements[row - 2], column);
}

int ElementGrid::GridLastRow() const { return Data::kElementCount + 1; }

int ElementGrid::GridLastCol() const { return Data::kColumnCount; }

} // namespace QelCnv
