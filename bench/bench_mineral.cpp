// Mineral formulae: 1 M garnet analyses read from their cell texts, on 24
// oxygens with Droop's ferric iron and the end members, the appended numbers gathered.
#include <QelCnv/MineralFormula.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const QStringList kHeader{"SiO2 %", "TiO2 %", "Al2O3 %", "Cr2O3 %", "FeOT %", "MnO %", "MgO %", "CaO %", "Na2O %"};

// Rows of cell texts, each a little different.
std::vector<std::vector<std::string>> rowsOf(int count)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double step = (i % 997) / 997.0;
        rows.push_back({std::to_string(37.5 + step), "0.05", "21.2", "0.02", std::to_string(30 - 8 * step), "0.8",
                        std::to_string(4 + 6 * step), std::to_string(6 + step), "0.01"});
    }
    return rows;
}

void BM_MineralRows(benchmark::State &state, QelCnv::FerricRule ferric)
{
    const int count = int(state.range(0));
    const std::vector<std::vector<std::string>> rows = rowsOf(count);
    const QelCnv::RockLayout layout = QelCnv::RockLayout::read(kHeader);
    QelCnv::MineralSettings settings = QelCnv::MineralSettings::ofGroup(*QelCnv::MineralGroup::named("garnet"));
    settings.ferric = ferric;
    settings.weights = QStringLiteral("2021");
    const QelCnv::MineralFormula formula(layout, settings);
    const QelCnv::AmountReader reader;
    QelCnv::RockAnalysis analysis;
    std::vector<QelCnv::TableCell> cells(size_t(kHeader.size()));
    std::vector<double> values;
    for (auto _ : state) {
        double sum = 0;
        for (const std::vector<std::string> &row : rows) {
            for (size_t c = 0; c < cells.size(); ++c)
                cells[c] = QelCnv::TableCell::ofText(row[c]);
            const QelCnv::MineralFormulaRow out = mineralFormulaRow(formula, cells.data(), reader, analysis, values);
            sum += values.back() + double(out.findings.size());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK_CAPTURE(BM_MineralRows, oxygens, QelCnv::FerricRule::None)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_MineralRows, droop, QelCnv::FerricRule::Droop)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
