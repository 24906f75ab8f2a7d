#pragma once

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The formulas the analysis benchmarks take in turn.
inline const QStringList kTypicalFormulas = {
    QStringLiteral("H2O"),         QStringLiteral("CaCO3"),       QStringLiteral("Ca(OH)2"),
    QStringLiteral("CuSO4*5H2O"),  QStringLiteral("K3[Fe(CN)6]"), QStringLiteral("Fe0.95O"),
    QStringLiteral("Al2(SO4)3"),   QStringLiteral("(NH4)2HPO4"),  QStringLiteral("MgCl2*6H2O"),
    QStringLiteral("Ca5(PO4)3OH"),
};

// The conversions the converter panel typically makes, taken in turn with the amount "12.5".
inline const QList<std::pair<QString, QString>> kTypicalConversions = {
    {QStringLiteral("Fe/%"), QStringLiteral("Fe2O3/ppm")},
    {QStringLiteral("CaO/%"), QStringLiteral("Ca/%")},
    {QStringLiteral("SiO2/ppm"), QStringLiteral("Si/ppb")},
    {QStringLiteral("P2O5/%"), QStringLiteral("P/g/l")},
};

// Convert2 on the typical conversions in turn, with the decimals of the
// benchmark's argument (-999: automatic, chosen afresh every call).
template <typename Converter>
void convertInTurn(benchmark::State &state, Converter &converter)
{
    const auto wanted = qint16(state.range(0));
    const QString amount = QStringLiteral("12.5");
    QString result;
    qsizetype i = 0;
    for (auto _ : state) {
        qint16 digits = wanted;
        converter.Convert2(kTypicalConversions[i].first, amount, kTypicalConversions[i].second, result, digits);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(digits);
        i = i + 1 == kTypicalConversions.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The lists a caller hands SolveCompound, of an Engine or of the control.
struct SolveLists {
    QList<QString> elements;
    QList<qint16> slotNumbers;
    QList<float> atoms, atomicPercent, weightPercent;
    float molarMass = 0;
    bool error = false;

    template <typename Analyser>
    void solve(Analyser &analyser, const QString &formula, qint16 basis)
    {
        analyser.SolveCompound(formula, elements, slotNumbers, atoms, atomicPercent, weightPercent, basis, molarMass,
                               error);
    }
};

// Analyses the typical formulas in turn. With `freshLists` every call gets new
// lists; otherwise the caller passes the same lists again and their storage is reused.
template <typename Analyser>
void solveInTurn(benchmark::State &state, Analyser &analyser, qint16 basis, bool freshLists)
{
    SolveLists reused;
    qsizetype i = 0;
    for (auto _ : state) {
        if (freshLists) {
            SolveLists fresh;
            fresh.solve(analyser, kTypicalFormulas[i], basis);
            benchmark::DoNotOptimize(fresh.molarMass);
        } else {
            reused.solve(analyser, kTypicalFormulas[i], basis);
            benchmark::DoNotOptimize(reused.molarMass);
        }
        i = i + 1 == kTypicalFormulas.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
