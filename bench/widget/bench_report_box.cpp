// SetData in the text analysis mode with one long unbroken line: the report
// box lays the whole line out before the call returns.
#include <QelCnv/Qel_Converter.h>

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

QString unbrokenLine(qsizetype length) { return QStringLiteral("CaCO3").repeated(length / 5); }

// With `wrap`, the report box wraps that way instead of as the form sets it up.
void setDataLongLine(benchmark::State &state, std::optional<QTextOption::WrapMode> wrap)
{
    QelCnv::Qel_Converter converter;
    converter.resize(600, 400);
    converter.show();
    converter.setMode(2);
    auto *box = converter.findChild<QPlainTextEdit *>(QStringLiteral("txtOtp"));
    if (wrap)
        box->setWordWrapMode(*wrap);
    const QString line = unbrokenLine(state.range(0));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        converter.SetData(line);
        QCoreApplication::processEvents();
    }
    if (box->toPlainText() != line)
        state.SkipWithError("the box does not hand the line back");
    state.SetComplexityN(state.range(0));
}

void BM_SetDataLongLine(benchmark::State &state) { setDataLongLine(state, std::nullopt); }
BENCHMARK(BM_SetDataLongLine)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Qt's default, word-boundary wrapping, for comparison: quadratic in the line's length.
void BM_SetDataLongLineWordWrap(benchmark::State &state)
{
    setDataLongLine(state, QTextOption::WrapAtWordBoundaryOrAnywhere);
}
BENCHMARK(BM_SetDataLongLineWordWrap)->Arg(100000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
