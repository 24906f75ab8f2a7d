#include <QelCnv/MineralFormula.h>

namespace QelCnv {

QStringList mineralColumnNames(const MineralFormula &formula)
{
    QStringList columns;
    for (const QString &cation : formula.cationNames())
        columns.append(cation + QStringLiteral(" apfu"));
    if (formula.hasIron())
        columns.append({QStringLiteral("FeO % split"), QStringLiteral("Fe2O3 % split")});
    columns.append({QStringLiteral("cations"), QStringLiteral("total %")});
    for (const EndMember &member : formula.settings().endMembers)
        columns.append(member.name + QStringLiteral(" %"));
    return columns;
}

void mineralColumnValues(const MineralFormula &formula, const MineralFormulaRow &row, std::vector<double> &values)
{
    const size_t start = values.size();
    values.insert(values.end(), row.apfu.begin(), row.apfu.end());
    if (formula.hasIron()) {
        values.push_back(row.feO);
        values.push_back(row.fe2O3);
    }
    values.push_back(row.cationSum);
    values.push_back(row.total);
    values.insert(values.end(), row.endMembers.begin(), row.endMembers.end());
    if (!row.computed)
        std::fill(values.begin() + qsizetype(start), values.end(), NoValue);
}

MineralFormulaRow mineralFormulaRow(const MineralFormula &formula, const TableCell *cells, const AmountReader &reader,
                                    RockAnalysis &scratch, std::vector<double> &values)
{
    scratch.read(formula.layout(), cells, reader, formula.settings().belowLimit);
    MineralFormulaRow row = formula.formula(scratch);
    values.clear();
    mineralColumnValues(formula, row, values);
    return row;
}

} // namespace QelCnv
