// The engine's hot members called through the control, as a host calls them.
#include <QelCnv/Qel_Converter.h>

#include "../support/TypicalFormulas.h"

#include <benchmark/benchmark.h>

namespace {

void solveThroughControl(benchmark::State &state, qint16 basis, bool freshLists)
{
    QelCnv::Qel_Converter control;
    solveInTurn(state, control, basis, freshLists);
}

void BM_ControlSolveCompound(benchmark::State &state) { solveThroughControl(state, 0, false); }
BENCHMARK(BM_ControlSolveCompound);

void BM_ControlSolveCompoundFreshLists(benchmark::State &state) { solveThroughControl(state, 0, true); }
BENCHMARK(BM_ControlSolveCompoundFreshLists);

void BM_ControlSolveCompoundOxideBasis(benchmark::State &state) { solveThroughControl(state, 1, false); }
BENCHMARK(BM_ControlSolveCompoundOxideBasis);

// With ShowOutput the report goes into the control's text box: the widget's own cost is part of it.
void BM_ControlSolveCompoundReport(benchmark::State &state)
{
    QelCnv::Qel_Converter control;
    control.setShowOutput(true);
    SolveLists lists;
    for (auto _ : state)
        lists.solve(control, QStringLiteral("CuSO4*5H2O"), 0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ControlSolveCompoundReport);

void BM_ControlConvert2(benchmark::State &state)
{
    static const QStringList inputs = {QStringLiteral("Fe/%"), QStringLiteral("CaO/%"), QStringLiteral("P/ppm")};
    static const QStringList outputs = {QStringLiteral("Fe2O3/ppm"), QStringLiteral("CaCO3/%"),
                                        QStringLiteral("P2O5/%")};
    QelCnv::Qel_Converter control;
    QString result;
    qsizetype i = 0;
    for (auto _ : state) {
        qint16 digits = 3;
        control.Convert2(inputs[i], QStringLiteral("12.5"), outputs[i], result, digits);
        benchmark::DoNotOptimize(result);
        i = (i + 1) % inputs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ControlConvert2);

} // namespace
