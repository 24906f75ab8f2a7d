#include <QelCnv/RockAnalysis.h>

#include "../table/BelowLimitChoice.h"

#include <cmath>

namespace QelCnv {

void RockAnalysis::read(const RockLayout &layout, const TableCell *cells, const AmountReader &reader,
                        BelowLimit belowLimit)
{
    const size_t count = size_t(layout.constituents.size());
    kinds.resize(count);
    percent.resize(count);
    notes.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const TableCell &cell = cells[i];
        const double toPercent = layout.constituents[qsizetype(i)].toPercent;
        notes[i].clear();
        if (cell.isNumber) {
            const bool empty = std::isnan(cell.number);
            kinds[i] = empty ? CellAmount::Kind::NotAnalysed : CellAmount::Kind::Number;
            percent[i] = cell.number * toPercent;
            continue;
        }
        const CellAmount amount = underBelowLimit(reader.read(cell.text), belowLimit);
        kinds[i] = amount.kind;
        percent[i] = amount.holdsAmount() ? amount.value * toPercent : std::nan("");
        if (amount.kind != CellAmount::Kind::Number && amount.kind != CellAmount::Kind::NotAnalysed)
            notes[i] = reader.describe(cell.text);
    }
}

RockAnalysis RockAnalysis::ofPercent(const std::vector<double> &percent)
{
    RockAnalysis analysis;
    analysis.percent = percent;
    analysis.notes.resize(percent.size());
    for (const double value : percent)
        analysis.kinds.push_back(std::isnan(value) ? CellAmount::Kind::NotAnalysed : CellAmount::Kind::Number);
    return analysis;
}

} // namespace QelCnv
