#include "CommandLine.h"

#include "Delimiter.h"
#include "TableChoice.h"

#include <QCommandLineParser>

namespace QelCnv::Cli {

namespace {

Command invalid(const QString &message)
{
    Command command;
    command.message = message;
    return command;
}

QCommandLineOption valueOption(const char *name, const char *valueName)
{
    return QCommandLineOption(QLatin1String(name), QString(), QLatin1String(valueName));
}

QCommandLineOption flagOption(const char *name) { return QCommandLineOption(QLatin1String(name)); }

// Reads --weights and the --oxide texts given; the reason when an --oxide text
// is no SYMBOL=FORMULA or the engine refuses the choice.
std::optional<QString> readTables(const QCommandLineParser &parser, const QStringList &oxides, TableChoice &tables)
{
    if (parser.isSet(QStringLiteral("weights")))
        tables.weights = parser.value(QStringLiteral("weights"));
    for (const QString &oxide : oxides) {
        const qsizetype mark = oxide.indexOf(QLatin1Char('='));
        if (mark <= 0)
            return QStringLiteral("--oxide takes SYMBOL=FORMULA, such as S=SO3, not \"%1\"").arg(oxide);
        tables.oxides.insert(oxide.left(mark).trimmed(), oxide.mid(mark + 1).trimmed());
    }
    return tables.refusal();
}

std::optional<AnalysisFormat> formatNamed(const QString &name)
{
    if (name == QLatin1String("csv")) return AnalysisFormat::Csv;
    if (name == QLatin1String("tsv")) return AnalysisFormat::Tsv;
    if (name == QLatin1String("jsonl")) return AnalysisFormat::Jsonl;
    return std::nullopt;
}

Command parseAnalyse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({valueOption("column", "NAME"), flagOption("oxides"), valueOption("oxide", "SYMBOL=FORMULA"),
                       valueOption("format", "FORMAT"), valueOption("weights", "NAME")});
    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    Command command;
    command.kind = Command::Kind::Analyse;
    AnalyseOptions &options = command.analyse;
    options.files = parser.positionalArguments().mid(1);
    if (parser.isSet(QStringLiteral("column")))
        options.column = parser.value(QStringLiteral("column"));
    options.oxides = parser.isSet(QStringLiteral("oxides"));
    const QStringList oxides = parser.values(QStringLiteral("oxide"));
    if (!oxides.isEmpty() && !options.oxides)
        return invalid(QStringLiteral("--oxide chooses an oxide for --oxides: give both"));
    if (const std::optional<QString> reason = readTables(parser, oxides, options.tables))
        return invalid(*reason);
    if (parser.isSet(QStringLiteral("format"))) {
        const std::optional<AnalysisFormat> format = formatNamed(parser.value(QStringLiteral("format")));
        if (!format)
            return invalid(QStringLiteral("--format is csv, tsv or jsonl"));
        options.format = *format;
    }
    return command;
}

// Reads --digits, --jobs and --delimiter; the reason when one is out of its range.
std::optional<QString> readNumbers(const QCommandLineParser &parser, ConvertOptions &options)
{
    bool ok = true;
    if (parser.isSet(QStringLiteral("digits"))) {
        options.digits = parser.value(QStringLiteral("digits")).toShort(&ok);
        if (!ok)
            return QStringLiteral("--digits takes a whole number (-999: automatic)");
    }
    if (parser.isSet(QStringLiteral("jobs"))) {
        options.jobs = parser.value(QStringLiteral("jobs")).toInt(&ok);
        if (!ok || options.jobs < 1 || options.jobs > 256)
            return QStringLiteral("--jobs takes a number from 1 to 256");
    }
    if (parser.isSet(QStringLiteral("delimiter"))) {
        options.delimiter = delimiterNamed(parser.value(QStringLiteral("delimiter")).toStdString());
        if (!options.delimiter)
            return QStringLiteral("--delimiter is \",\", \";\" or \"tab\"");
    }
    return std::nullopt;
}

Command parseConvert(const QStringList &arguments, int cores)
{
    QCommandLineParser parser;
    parser.addOptions({valueOption("to", "LABEL"), valueOption("from", "LABEL"), valueOption("digits", "N"),
                       valueOption("delimiter", "D"), flagOption("decimal-comma"), valueOption("locale", "NAME"),
                       flagOption("strict"), flagOption("quiet"), valueOption("jobs", "N"),
                       valueOption("weights", "NAME")});
    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    Command command;
    command.kind = Command::Kind::Convert;
    ConvertOptions &options = command.convert;
    options.jobs = cores;
    options.request.targets = parser.values(QStringLiteral("to"));
    if (options.request.targets.isEmpty())
        return invalid(QStringLiteral("convert needs at least one --to LABEL"));
    if (parser.isSet(QStringLiteral("from")))
        options.request.from = parser.value(QStringLiteral("from"));
    if (const std::optional<QString> reason = readNumbers(parser, options))
        return invalid(*reason);
    if (const std::optional<QString> reason = readTables(parser, {}, options.tables))
        return invalid(*reason);
    options.decimalComma = parser.isSet(QStringLiteral("decimal-comma"));
    if (parser.isSet(QStringLiteral("locale")))
        options.localeName = parser.value(QStringLiteral("locale"));
    options.strict = parser.isSet(QStringLiteral("strict"));
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() > 1)
        return invalid(QStringLiteral("convert reads one table"));
    if (!files.isEmpty())
        options.file = files.first();
    return command;
}

} // namespace

QString usageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  qelcnv-cli analyse [--oxides [--oxide SYMBOL=FORMULA...]] [--format csv|tsv|jsonl]\n"
        "                     [--column NAME] [--weights built-in|2021] [FILE...]\n"
        "  qelcnv-cli convert --to LABEL [--to LABEL...] [--from LABEL] [--digits N]\n"
        "                     [--delimiter ,|;|tab] [--decimal-comma | --locale NAME]\n"
        "                     [--strict] [--quiet] [--jobs N] [--weights built-in|2021] [FILE]\n"
        "\n"
        "analyse  the composition of each formula, one per line (or from the column NAME of a table)\n"
        "convert  appends one column per target label (\"Fe ppm\") converted from a label column\n"
        "         (\"Fe2O3 %\") of a comma, semicolon or tab delimited table\n"
        "--weights  the atomic weights: built-in (the default) or 2021 (the standard weights of 2021)\n"
        "--oxide    the oxide an element is reported as with --oxides, such as S=SO3 or Fe=FeO\n"
        "FILE \"-\" or none reads standard input. Exit status: 0 done, 1 a cell or formula failed,\n"
        "2 nothing could be done.\n");
}

Command parseCommandLine(const QStringList &arguments, int cores)
{
    const QString verb = arguments.value(0);
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h") || verb == QLatin1String("help")) {
        Command command;
        command.kind = Command::Kind::Help;
        command.message = usageText();
        return command;
    }
    // QCommandLineParser takes the first argument for the program's name.
    const QStringList parsed = QStringList{QStringLiteral("qelcnv-cli")} + arguments;
    if (verb == QLatin1String("analyse"))
        return parseAnalyse(parsed);
    if (verb == QLatin1String("convert"))
        return parseConvert(parsed, cores);
    return invalid(verb.isEmpty() ? QStringLiteral("no command given") : QStringLiteral("unknown command \"%1\"").arg(verb));
}

} // namespace QelCnv::Cli
