#include "WeightTable.h"

#include <QelCnv/Constants.h>

namespace QelCnv {

QString weightTableName(WeightTable table)
{
    return QLatin1String(table == WeightTable::Standard2021 ? StandardAtomicWeights2021 : BuiltInAtomicWeights);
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
