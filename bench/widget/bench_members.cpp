// The engine's hot members called through the control, as a host calls them.
#include <QelCnv/Qel_Converter.h>

#include <benchmark/benchmark.h>

namespace {

const QStringList kTypicalFormulas = {
    QStringLiteral("H2O"),        QStringLiteral("CaCO3"),      QStringLiteral("Ca(OH)2"),
    QStringLiteral("CuSO4*5H2O"), QStringLiteral("K3[Fe(CN)6]"), QStringLiteral("Fe0.95O"),
    QStringLiteral("Al2(SO4)3"),  QStringLiteral("(NH4)2HPO4"),  QStringLiteral("MgCl2*6H2O"),
    QStringLiteral("Ca5(PO4)3OH"),
};

struct Lists {
    QList<QString> elements;
    QList<qint16> slotNumbers;
    QList<float> atoms, atomicPercent, weightPercent;
    float molarMass = 0;
    bool error = false;

    void solve(QelCnv::Qel_Converter &control, const QString &formula, qint16 basis)
    {
        control.SolveCompound(formula, elements, slotNumbers, atoms, atomicPercent, weightPercent, basis, molarMass,
                              error);
    }
};

void solveThroughControl(benchmark::State &state, qint16 basis, bool freshLists)
{
    QelCnv::Qel_Converter control;
    Lists reused;
    qsizetype i = 0;
    for (auto _ : state) {
        if (freshLists) {
            Lists fresh;
            fresh.solve(control, kTypicalFormulas[i], basis);
            benchmark::DoNotOptimize(fresh.molarMass);
        } else {
            reused.solve(control, kTypicalFormulas[i], basis);
            benchmark::DoNotOptimize(reused.molarMass);
        }
        i = i + 1 == kTypicalFormulas.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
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
    Lists lists;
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
