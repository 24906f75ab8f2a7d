#include <QelCnv/GridModel.h>

#include "NumberText.h"

#include <cfloat>
#include <cmath>

namespace QelCnv {

QString GridModel::GridCellText(int row, int column) const
{
    const QVariant value = cellValue(row, column);
    if (value.typeId() == QMetaType::Double)
        return numberText(row, column, value.toDouble());
    return value.toString();
}

double GridModel::GridCellNumber(int row, int column) const
{
    const QVariant value = cellValue(row, column);
    return value.typeId() == QMetaType::Double ? value.toDouble() : 0.0;
}

QString GridModel::numberText(int, int, double value) const
{
    if (std::isfinite(value) && std::fabs(value) <= FLT_MAX)
        return NumberText::fromSingle(static_cast<float>(value));
    return NumberText::fromDouble(value);
}

int GridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : GridLastRow(); }

int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : GridLastCol(); }

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return GridCellText(index.row() + 1, index.column() + 1);
}

} // namespace QelCnv
