#include "ConvertCommand.h"

#include "Diagnostic.h"
#include "NumberLocale.h"
#include "OutputWriter.h"
#include "TableConversion.h"

#include <QelCnv/Engine.h>

#include <unistd.h>
#include <variant>

namespace QelCnv::Cli {

namespace {

int failWith(const QString &message)
{
    writeError(toolLine(message));
    return 2;
}

std::optional<NumberLocale> numberLocaleOf(const ConvertOptions &options)
{
    if (options.localeName)
        return NumberLocale::named(*options.localeName);
    return options.decimalComma ? NumberLocale::comma() : NumberLocale::point();
}

void reportSources(const std::vector<ColumnConversion> &plan)
{
    std::string lines;
    for (const ColumnConversion &conversion : plan)
        lines += sourceLine(conversion).toStdString() + '\n';
    writeError(lines);
}

} // namespace

int runConvert(const ConvertOptions &options)
{
    if (const std::optional<QString> invalid = invalidLabel(options.request))
        return failWith(*invalid);
    const std::optional<NumberLocale> numbers = numberLocaleOf(options);
    if (!numbers)
        return failWith(QStringLiteral("--locale \"%1\" is no locale known here").arg(*options.localeName));
    // Number texts of the engine follow the default locale: set once, before any worker starts.
    QLocale::setDefault(numbers->locale);

    InputFile input;
    if (!input.open(options.file))
        return failWith(QStringLiteral("%1: %2").arg(options.file, input.errorString()));
    CsvRecordReader reader(input, options.delimiter);
    OutputWriter out(STDOUT_FILENO);
    const bool showProgress = !options.quiet && input.regularSize() && ProgressBar::standardErrorIsTerminal();
    ProgressBar progress(input.regularSize().value_or(0), showProgress);
    TableConversion conversion(reader, out, progress);

    QStringList header;
    if (!conversion.readHeader(header, options.file))
        return 2;
    Engine engine;
    options.tables.applyTo(engine);
    auto planned = planConversions(header, options.request, engine);
    if (const QString *failure = std::get_if<QString>(&planned))
        return failWith(*failure);

    ConversionJob job;
    job.plan = std::get<std::vector<ColumnConversion>>(std::move(planned));
    job.digits = options.digits;
    job.decimalMark = numbers->decimalMark;
    job.fileName = options.file;
    job.strict = options.strict;
    job.tables = options.tables;
    if (!options.quiet)
        reportSources(job.plan);
    return conversion.run(job, options.jobs);
}

} // namespace QelCnv::Cli
