#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <array>

namespace QelCnv {

/*!
 * Concentration units and how many of each make one percent, indices 1 to 4:
 * "%" 1, "ppm" 10000, "ppb" 10000000, "g/l" 10 (at a density of 1 g/ml).
 * Index 0 is empty; an unknown unit text counts as percent.
 */
struct UnitTable {
    UnitTable();

    // The first index whose name equals `unit` exactly; 1 (percent) when none does.
    // Example: "ppm" -> 2, "PPM" -> 1, "" -> 1.
    int indexOf(QStringView unit) const;
    double factor(int index) const { return m_factors[index]; }
    bool contains(QStringView unit) const;

    QList<QString> UnitNames;
    QList<QVariant> UnitFactors; // whole numbers: qint16, or qint32 where 16 bits do not hold them

private:
    int find(QStringView unit) const; // 0 when none

    std::array<double, 5> m_factors{}; // UnitFactors as doubles, read without a variant per conversion
};

} // namespace QelCnv
