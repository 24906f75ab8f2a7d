#include "WeightTable.h"

namespace QelCnv {

QString weightTableName(WeightTable table)
{
    return table == WeightTable::Standard2021 ? QStringLiteral("2021") : QStringLiteral("built-in");
}

std::optional<WeightTable> weightTableNamed(const QString &name)
{
    for (WeightTable table : {WeightTable::BuiltIn, WeightTable::Standard2021}) {
        if (name == weightTableName(table))
            return table;
    }
    return std::nullopt;
}

} // namespace QelCnv
