#include "UnitTable.h"

#include <QelCnv/Units.h>

namespace QelCnv {

UnitTable::UnitTable() : UnitNames(5), UnitFactors(5)
{
    UnitNames[1] = QStringLiteral("%");
    UnitNames[2] = QStringLiteral("ppm");
    UnitNames[3] = QStringLiteral("ppb");
    UnitNames[4] = QStringLiteral("g/l");
    UnitFactors[1] = QVariant::fromValue<qint16>(1);
    UnitFactors[2] = QVariant::fromValue<qint16>(10000);
    UnitFactors[3] = QVariant::fromValue<qint32>(10000000);
    UnitFactors[4] = QVariant::fromValue<qint16>(10);
    for (int k = 0; k < UnitFactors.size(); ++k)
        m_factors[k] = UnitFactors[k].toDouble();
}

int UnitTable::find(QStringView unit) const
{
    for (int k = 1; k < UnitNames.size(); ++k) {
        if (UnitNames[k] == unit)
            return k;
    }
    return 0;
}

int UnitTable::indexOf(QStringView unit) const
{
    const int index = find(unit);
    return index > 0 ? index : 1;
}

bool UnitTable::contains(QStringView unit) const { return find(unit) > 0; }

QStringList concentrationUnits() { return UnitTable().UnitNames.mid(1); }

} // namespace QelCnv
