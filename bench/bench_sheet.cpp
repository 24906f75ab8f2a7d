// Writing a results table cell by cell into the result grid's sheet: a write
// should cost the same however many cells the sheet holds already.
#include "grid/SheetModel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 100;

void BM_SheetCellWrites(benchmark::State &state)
{
    const int cells = int(state.range(0));
    for (auto _ : state) {
        QelCnv::SheetModel sheet;
        for (int k = 0; k < cells; ++k)
            sheet.setGridCellNumber(k / kColumns + 1, k % kColumns + 1, k);
        benchmark::DoNotOptimize(sheet.GridLastRow());
    }
    state.SetItemsProcessed(state.iterations() * cells);
    state.SetComplexityN(cells);
}
BENCHMARK(BM_SheetCellWrites)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
