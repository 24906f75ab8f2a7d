// Convert. Input lines: settings, Digits, input formula, amount, output formula.
#include "FuzzRun.h"
#include "Invariants.h"
#include "RoundTrip.h"

#include <QelCnv/Engine.h>

namespace {

const QString kUnwrittenText = QStringLiteral("caller");

ConversionStep convert(QelCnv::Engine &engine, const QString &from, const QString &amount, const QString &to,
                       qint16 digits)
{
    ConversionStep step{amount, digits, kUnwrittenText, digits};
    engine.Convert(from, amount, to, step.output, step.digitsUsed);
    return step;
}

bool succeeded(const ConversionStep &step)
{
    return step.output != kUnwrittenText && step.output != QLatin1String("-999");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FuzzRun run(input);
    const qint16 digits = input.int16();
    const QString from = run.repeated(input.line());
    const QString amount = input.line();
    const QString to = input.rest();

    const ConversionStep there = convert(run.engine(), from, amount, to, digits);
    run.requireStateKept();

    if (there.output == kUnwrittenText)
        require(there.digitsUsed == digits, "a conversion not made writes nothing");
    else
        requireConversion(run.engine(), convert, succeeded, from, to, there);
    run.finish();
    return 0;
}
