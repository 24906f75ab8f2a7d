#include "CommandLine.h"

#include "Delimiter.h"
#include "TableChoice.h"

#include <QelCnv/ColumnLabel.h>
#include <QelCnv/MineralFormula.h>
#include <QelCnv/Constants.h>
#include <QelCnv/Recalculation.h>
#include <QelCnv/Version.h>

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace QelCnv::Cli {

namespace {

// One option of a command: its name, the name of its value (none for a
// switch) and what it does, for the parser and for --help alike.
struct OptionSpec {
    const char *name;
    const char *valueName; // nullptr for a switch
    const char *description;
};

// The options several commands share, each written once.
constexpr OptionSpec kWeights{"weights", "built-in|2021",
                              "the atomic weights: built-in (the default) or the standard weights of 2021"};
constexpr OptionSpec kDelimiter{"delimiter", ",|;|tab", "the delimiter (else the most frequent in the header line)"};
constexpr OptionSpec kDecimalComma{"decimal-comma", nullptr, "read and write numbers with a decimal comma"};
constexpr OptionSpec kLocale{"locale", "NAME", "read and write numbers in the format of a locale, such as de_CH"};
constexpr OptionSpec kNegativeAsLimit{"negative-as-limit", nullptr,
                                      "read a negative number -x as a detection limit <x"};
constexpr OptionSpec kHelp{"help", nullptr, "show this text"};
// Of the commands that compute whole rows (recalc, mineral, norm).
constexpr OptionSpec kRockDefaultUnit{"default-unit", "UNIT",
                                      "the unit of header cells that name none (default %, as \"SIO2\" in wt %)"};
constexpr OptionSpec kRockBelowLimit{"below-limit", "keep|half|zero|limit|empty",
                                     "what a cell below a detection limit, or \"n.d.\", becomes: kept, so that the "
                                     "row is not computed (the default), half the limit, zero, the limit, or an "
                                     "empty cell (not given)"};

constexpr std::array<OptionSpec, 7> kAnalyseOptions = {{
    {"column", "NAME", "read the formulas from the column headed NAME of a table"},
    {"oxides", nullptr, "report each element on the oxide basis as well"},
    {"oxide", "SYMBOL=FORMULA", "report an element as another oxide with --oxides, such as S=SO3 (repeatable)"},
    {"format", "csv|tsv|jsonl", "the output: delimited rows (csv, the default, or tsv) or JSON lines"},
    kWeights,
    {"quiet", nullptr, "write no summary"},
    kHelp,
}};

constexpr std::array<OptionSpec, 14> kConvertOptions = {{
    {"to", "LABEL", "a column to append, such as \"Fe ppm\" (repeatable)"},
    {"from", "LABEL", "the column every target is converted from (else each target's sources are chosen)"},
    {"digits", "N", "the decimals Convert2 rounds to (-999: as many as the cell has); else shortest form"},
    kDelimiter,
    kDecimalComma,
    kLocale,
    {"below-limit", "keep|half|zero|limit|empty",
     "what a cell below a detection limit becomes: the converted limit with its mark (keep, the default), "
     "half the limit, zero, the limit, or an empty cell"},
    kNegativeAsLimit,
    {"default-unit", "UNIT", "the unit of header cells that name none, such as % for \"SIO2\""},
    {"strict", nullptr, "end the run at the first cell that fails"},
    {"quiet", nullptr, "write neither the sources, the progress nor the summary"},
    {"jobs", "N", "convert on N threads (default: one per core)"},
    kWeights,
    kHelp,
}};

constexpr std::array<OptionSpec, 18> kRecalcOptions = {{
    {"fe-split", "RULE",
     "how total iron is split into FeO and Fe2O3: lemaitre-volcanic (the default), lemaitre-plutonic, "
     "as-analysed (the row's own FeO and Fe2O3), a mass ratio FeO/(FeO+Fe2O3) such as 0.8, or fe3=RATIO "
     "for Fe3+/(Fe2+ + Fe3+)"},
    {"anhydrous", nullptr, "renormalise the split analysis to 100 % without the volatiles"},
    {"volatiles", "LIST", "the volatiles, comma-separated (default LOI,H2O,H2O+,H2O-,CO2)"},
    {"carry", "LIST", "elements carried along as oxides, comma-separated, such as Ba,Sr,V=V2O3,F"},
    {"molecular", nullptr, "append molecular proportions (mol per 100 g) and mol %"},
    {"cations", nullptr, "append cation proportions and fractions and the oxygen proportion"},
    {"mg-number", nullptr, "append Mg# = 100 Mg/(Mg + Fe2+), molar"},
    kWeights,
    kDelimiter,
    kDecimalComma,
    kLocale,
    kRockDefaultUnit,
    kRockBelowLimit,
    kNegativeAsLimit,
    {"strict", nullptr, "end the run at the first row that cannot be recalculated"},
    {"quiet", nullptr, "write neither the rules, the progress nor the summary"},
    {"jobs", "N", "recalculate on N threads (default: one per core)"},
    kHelp,
}};

constexpr std::array<OptionSpec, 16> kMineralOptions = {{
    {"group", "olivine|pyroxene|feldspar|garnet|spinel",
     "the mineral group: its oxygens and cations per formula unit and its end members"},
    {"oxygens", "N", "the formula on N oxygens (instead of the group's basis)"},
    {"cations", "M", "with --oxygens the ideal cation sum; alone, the formula on M cations"},
    {"fe3", "droop|none", "Fe3+ by charge balance after Droop (1987), or none estimated (the default)"},
    {"volatiles", "LIST", "the volatiles, comma-separated (default LOI,H2O,H2O+,H2O-,CO2): in the total only"},
    kWeights,
    kDelimiter,
    kDecimalComma,
    kLocale,
    kRockDefaultUnit,
    kRockBelowLimit,
    kNegativeAsLimit,
    {"strict", nullptr, "end the run at the first row without a formula"},
    {"quiet", nullptr, "write neither the rules, the progress nor the summary"},
    {"jobs", "N", "compute on N threads (default: one per core)"},
    kHelp,
}};

constexpr std::array<OptionSpec, 14> kNormOptions = {{
    {"fe-split", "RULE",
     "how total iron is split into FeO and Fe2O3 before the norm: lemaitre-volcanic (the default), "
     "lemaitre-plutonic, as-analysed, a mass ratio FeO/(FeO+Fe2O3) such as 0.8, or fe3=RATIO"},
    {"volatiles", "LIST", "the volatiles, comma-separated (default LOI,H2O,H2O+,H2O-,CO2; CO2 goes to calcite)"},
    {"carry", "LIST", "elements carried into the norm as oxides, comma-separated, such as Ba,Sr,Zr,Cr=Cr2O3,F,Cl"},
    {"weights", "built-in|2021", "the atomic weights of the recalculation: built-in (the default) or those of 2021"},
    kDelimiter,
    kDecimalComma,
    kLocale,
    kRockDefaultUnit,
    kRockBelowLimit,
    kNegativeAsLimit,
    {"strict", nullptr, "end the run at the first row that cannot be normed"},
    {"quiet", nullptr, "write neither the rules, the progress nor the summary"},
    {"jobs", "N", "compute on N threads (default: one per core)"},
    kHelp,
}};

constexpr std::array<OptionSpec, 3> kColumnsOptions = {{
    {"default-unit", "UNIT", "the unit of header cells that name none, such as % for \"SIO2\""},
    kDelimiter,
    kHelp,
}};

struct CommandSpec {
    const char *name;
    const char *synopsis;
    const char *summary;
    std::span<const OptionSpec> options;
};

const std::array<CommandSpec, 6> kCommands = {{
    {"analyse", "[options] [FILE...]",
     "The composition of each formula, one per line (or in the column NAME of a table).", kAnalyseOptions},
    {"convert", "--to LABEL [--to LABEL...] [options] [FILE]",
     "Appends one column per target label (\"Fe ppm\") converted from the label columns (\"Fe2O3 %\") of a "
     "comma, semicolon or tab delimited table.",
     kConvertOptions},
    {"recalc", "[--fe-split RULE] [--anhydrous] [options] [FILE]",
     "Appends to each row of a table of whole-rock analyses (\"SiO2 %\", \"FE2O3T\", \"LOI\" ...) its total iron, "
     "the iron split into FeO and Fe2O3 and, as asked, the volatile-free analysis at 100 %, molecular and "
     "cation proportions and Mg#.",
     kRecalcOptions},
    {"mineral", "--group NAME | --oxygens N [--cations M] [--fe3 droop|none] [options] [FILE]",
     "Appends to each row of a table of mineral analyses (\"SiO2 %\", \"FeO\", \"MgO\" ...) its cations per "
     "formula unit, Fe2+ and Fe3+, the cation sum, the total and the group's end members.",
     kMineralOptions},
    {"norm", "[--fe-split RULE] [options] [FILE]",
     "Appends to each row of a table of whole-rock analyses its standard igneous (CIPW) norm of Verma et "
     "al. (2003): one column per normative mineral (\"Q norm\" ... \"Cs norm\", wt %), the parts of Di, Hy "
     "and Ol, their sum and the differentiation index.",
     kNormOptions},
    {"columns", "[options] [FILE]",
     "Lists each header cell of a table with what it is read as (formula, unit, total mark) or why it is no "
     "label.",
     kColumnsOptions},
}};

Command invalid(const QString &message)
{
    Command command;
    command.message = message;
    return command;
}

Command textCommand(Command::Kind kind, const QString &text)
{
    Command command;
    command.kind = kind;
    command.message = text;
    return command;
}

const CommandSpec *commandNamed(const QString &name)
{
    for (const CommandSpec &command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// The command's options, as the parser reads them.
void addOptions(QCommandLineParser &parser, std::span<const OptionSpec> options)
{
    for (const OptionSpec &option : options) {
        parser.addOption(option.valueName
                             ? QCommandLineOption(QLatin1String(option.name), QLatin1String(option.description),
                                                  QLatin1String(option.valueName))
                             : QCommandLineOption(QLatin1String(option.name), QLatin1String(option.description)));
    }
}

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
    if (name == QLatin1String("csv"))
        return AnalysisFormat::Csv;
    if (name == QLatin1String("tsv"))
        return AnalysisFormat::Tsv;
    if (name == QLatin1String("jsonl"))
        return AnalysisFormat::Jsonl;
    return std::nullopt;
}

std::optional<BelowLimit> belowLimitNamed(const QString &name)
{
    if (name == QLatin1String("keep"))
        return BelowLimit::Keep;
    if (name == QLatin1String("half"))
        return BelowLimit::Half;
    if (name == QLatin1String("zero"))
        return BelowLimit::Zero;
    if (name == QLatin1String("limit"))
        return BelowLimit::Limit;
    if (name == QLatin1String("empty"))
        return BelowLimit::Empty;
    return std::nullopt;
}

Command parseAnalyse(QCommandLineParser &parser)
{
    Command command;
    command.kind = Command::Kind::Analyse;
    AnalyseOptions &options = command.analyse;
    options.files = parser.positionalArguments().mid(1);
    if (parser.isSet(QStringLiteral("column")))
        options.column = parser.value(QStringLiteral("column"));
    options.oxides = parser.isSet(QStringLiteral("oxides"));
    options.quiet = parser.isSet(QStringLiteral("quiet"));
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

std::optional<QString> readDelimiter(const QCommandLineParser &parser, std::optional<char> &delimiter)
{
    if (!parser.isSet(QStringLiteral("delimiter")))
        return std::nullopt;
    delimiter = delimiterNamed(parser.value(QStringLiteral("delimiter")).toStdString());
    if (!delimiter)
        return QStringLiteral("--delimiter is \",\", \";\" or \"tab\"");
    return std::nullopt;
}

std::optional<QString> readDefaultUnit(const QCommandLineParser &parser, std::optional<QString> &unit)
{
    if (!parser.isSet(QStringLiteral("default-unit")))
        return std::nullopt;
    unit = parser.value(QStringLiteral("default-unit"));
    if (!HeaderReader::unitNamed(*unit))
        return QStringLiteral("--default-unit \"%1\" is no unit (\"%\", \"ppm\", \"ppb\", \"g/l\", \"wt%\", "
                              "\"mg/kg\" ...)")
            .arg(*unit);
    return std::nullopt;
}

// Reads what every command over a table is told: --jobs, --delimiter, the
// tables, the decimal separator, --strict, --quiet and the one file; the
// reason when one is out of its range.
std::optional<QString> readTableRun(const QCommandLineParser &parser, const QString &command, TableRunOptions &options)
{
    if (parser.isSet(QStringLiteral("jobs"))) {
        bool ok = false;
        options.jobs = parser.value(QStringLiteral("jobs")).toInt(&ok);
        if (!ok || options.jobs < 1 || options.jobs > 256)
            return QStringLiteral("--jobs takes a number from 1 to 256");
    }
    if (const std::optional<QString> reason = readDelimiter(parser, options.delimiter))
        return reason;
    if (const std::optional<QString> reason = readTables(parser, {}, options.tables))
        return reason;
    options.decimalComma = parser.isSet(QStringLiteral("decimal-comma"));
    if (parser.isSet(QStringLiteral("locale")))
        options.localeName = parser.value(QStringLiteral("locale"));
    if (options.decimalComma && options.localeName)
        return QStringLiteral("--decimal-comma and --locale both choose the decimal separator: give one");
    options.strict = parser.isSet(QStringLiteral("strict"));
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() > 1)
        return QStringLiteral("%1 reads one table").arg(command);
    if (!files.isEmpty())
        options.file = files.first();
    return std::nullopt;
}

// Reads --below-limit into `choice` where it is given; the reason when it names no choice.
std::optional<QString> readBelowLimit(const QCommandLineParser &parser, BelowLimit &choice)
{
    if (!parser.isSet(QStringLiteral("below-limit")))
        return std::nullopt;
    const std::optional<BelowLimit> named = belowLimitNamed(parser.value(QStringLiteral("below-limit")));
    if (!named)
        return QStringLiteral("--below-limit is keep, half, zero, limit or empty");
    choice = *named;
    return std::nullopt;
}

// Reads --digits and --below-limit; the reason when one is out of its range.
std::optional<QString> readNumbers(const QCommandLineParser &parser, ConvertOptions &options)
{
    bool ok = true;
    if (parser.isSet(QStringLiteral("digits"))) {
        options.cells.digits = parser.value(QStringLiteral("digits")).toShort(&ok);
        if (!ok)
            return QStringLiteral("--digits takes a whole number from %1 to %2 (%3: automatic)")
                .arg(std::numeric_limits<qint16>::min())
                .arg(std::numeric_limits<qint16>::max())
                .arg(AutomaticDigits);
    }
    return readBelowLimit(parser, options.cells.belowLimit);
}

Command parseConvert(QCommandLineParser &parser, int cores)
{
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
    if (const std::optional<QString> reason = readDefaultUnit(parser, options.request.defaultUnit))
        return invalid(*reason);
    if (const std::optional<QString> reason = readTableRun(parser, QStringLiteral("convert"), options))
        return invalid(*reason);
    options.cells.negativeAsLimit = parser.isSet(QStringLiteral("negative-as-limit"));
    return command;
}

QStringList listOption(const QCommandLineParser &parser, const char *name)
{
    QStringList items;
    for (const QString &value : parser.values(QLatin1String(name))) {
        for (const QString &item : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            items.append(item.trimmed());
    }
    return items;
}

// Reads --fe-split, the lists and --default-unit; the reason when one is out of its range.
std::optional<QString> readRecalcValues(const QCommandLineParser &parser, RecalcOptions &options)
{
    if (parser.isSet(QStringLiteral("fe-split"))) {
        const std::optional<IronSplit> split = IronSplit::named(parser.value(QStringLiteral("fe-split")));
        if (!split)
            return QStringLiteral(
                "--fe-split is lemaitre-volcanic, lemaitre-plutonic, as-analysed, a ratio from 0 to 1 "
                "or fe3=RATIO");
        options.settings.split = *split;
    }
    if (parser.isSet(QStringLiteral("volatiles")))
        options.volatiles = listOption(parser, "volatiles");
    options.carried = listOption(parser, "carry");
    if (parser.isSet(QStringLiteral("default-unit")))
        options.defaultUnit.reset();
    return readDefaultUnit(parser, options.defaultUnit);
}

Command parseRecalc(QCommandLineParser &parser, int cores)
{
    Command command;
    command.kind = Command::Kind::Recalc;
    RecalcOptions &options = command.recalc;
    options.jobs = cores;
    if (const std::optional<QString> reason = readRecalcValues(parser, options))
        return invalid(*reason);
    if (const std::optional<QString> reason = readBelowLimit(parser, options.settings.belowLimit))
        return invalid(*reason);
    options.settings.anhydrous = parser.isSet(QStringLiteral("anhydrous"));
    options.settings.molecular = parser.isSet(QStringLiteral("molecular"));
    options.settings.cations = parser.isSet(QStringLiteral("cations"));
    options.settings.mgNumber = parser.isSet(QStringLiteral("mg-number"));
    if (const std::optional<QString> reason = readTableRun(parser, QStringLiteral("recalc"), options))
        return invalid(*reason);
    options.negativeAsLimit = parser.isSet(QStringLiteral("negative-as-limit"));
    return command;
}

// Reads a positive number of --oxygens or --cations into `value`; the reason when it is none.
std::optional<QString> readCount(const QCommandLineParser &parser, const char *name, double &value)
{
    bool ok = false;
    value = parser.value(QLatin1String(name)).toDouble(&ok);
    if (!ok || !(value > 0) || !std::isfinite(value))
        return QStringLiteral("--%1 takes a number above 0").arg(QLatin1String(name));
    return std::nullopt;
}

// Reads --group, --oxygens, --cations and --fe3: a group's basis unless --oxygens or --cations give one.
std::optional<QString> readMineralBasis(const QCommandLineParser &parser, MineralOptions &options)
{
    double counts[2] = {0, 0};
    for (const char *name : {"oxygens", "cations"}) {
        if (!parser.isSet(QLatin1String(name)))
            continue;
        if (const std::optional<QString> reason = readCount(parser, name, counts[name[0] == 'c']))
            return reason;
    }
    if (parser.isSet(QStringLiteral("fe3"))) {
        const std::optional<FerricRule> rule = ferricRuleNamed(parser.value(QStringLiteral("fe3")));
        if (!rule)
            return QStringLiteral("--fe3 is droop or none");
        options.settings.ferric = *rule;
    }
    const QString group = parser.value(QStringLiteral("group"));
    if (const std::optional<QString> reason = MineralSettings::choose(group, counts[0], counts[1], options.settings))
        return reason;
    options.group = group.isEmpty() ? QString() : MineralGroup::named(group)->name;
    return std::nullopt;
}

Command parseMineral(QCommandLineParser &parser, int cores)
{
    Command command;
    command.kind = Command::Kind::Mineral;
    MineralOptions &options = command.mineral;
    options.jobs = cores;
    if (const std::optional<QString> reason = readMineralBasis(parser, options))
        return invalid(*reason);
    if (const std::optional<QString> reason = readBelowLimit(parser, options.settings.belowLimit))
        return invalid(*reason);
    if (parser.isSet(QStringLiteral("volatiles")))
        options.volatiles = listOption(parser, "volatiles");
    if (parser.isSet(QStringLiteral("default-unit")))
        options.defaultUnit.reset();
    if (const std::optional<QString> reason = readDefaultUnit(parser, options.defaultUnit))
        return invalid(*reason);
    if (const std::optional<QString> reason = readTableRun(parser, QStringLiteral("mineral"), options))
        return invalid(*reason);
    options.negativeAsLimit = parser.isSet(QStringLiteral("negative-as-limit"));
    return command;
}

Command parseNorm(QCommandLineParser &parser, int cores)
{
    Command command;
    command.kind = Command::Kind::Norm;
    RecalcOptions &options = command.recalc;
    options.jobs = cores;
    if (const std::optional<QString> reason = readRecalcValues(parser, options))
        return invalid(*reason);
    if (const std::optional<QString> reason = readBelowLimit(parser, options.settings.belowLimit))
        return invalid(*reason);
    options.settings.anhydrous = true;
    if (const std::optional<QString> reason = readTableRun(parser, QStringLiteral("norm"), options))
        return invalid(*reason);
    options.negativeAsLimit = parser.isSet(QStringLiteral("negative-as-limit"));
    return command;
}

Command parseColumns(QCommandLineParser &parser)
{
    Command command;
    command.kind = Command::Kind::Columns;
    ColumnsOptions &options = command.columns;
    if (const std::optional<QString> reason = readDefaultUnit(parser, options.defaultUnit))
        return invalid(*reason);
    if (const std::optional<QString> reason = readDelimiter(parser, options.delimiter))
        return invalid(*reason);
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() > 1)
        return invalid(QStringLiteral("columns reads one table"));
    if (!files.isEmpty())
        options.file = files.first();
    return command;
}

Command parseCommand(const CommandSpec &spec, const QStringList &arguments, int cores)
{
    QCommandLineParser parser;
    addOptions(parser, spec.options);
    // QCommandLineParser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("qelcnv-cli")} + arguments))
        return invalid(parser.errorText());
    const QString name = QLatin1String(spec.name);
    if (parser.isSet(QStringLiteral("help")))
        return textCommand(Command::Kind::Help, commandHelp(name));
    if (name == QLatin1String("analyse"))
        return parseAnalyse(parser);
    if (name == QLatin1String("convert"))
        return parseConvert(parser, cores);
    if (name == QLatin1String("recalc"))
        return parseRecalc(parser, cores);
    if (name == QLatin1String("mineral"))
        return parseMineral(parser, cores);
    if (name == QLatin1String("norm"))
        return parseNorm(parser, cores);
    return parseColumns(parser);
}

QString optionLine(const OptionSpec &option)
{
    QString head = QStringLiteral("  --") + QLatin1String(option.name);
    if (option.valueName)
        head += QLatin1Char(' ') + QLatin1String(option.valueName);
    constexpr qsizetype kColumn = 34;
    if (head.size() < kColumn)
        return head.leftJustified(kColumn) + QLatin1String(option.description) + QLatin1Char('\n');
    return head + QLatin1Char('\n') + QString(kColumn, QLatin1Char(' ')) + QLatin1String(option.description)
        + QLatin1Char('\n');
}

} // namespace

QString usageText()
{
    QString text = QStringLiteral("Usage:\n");
    for (const CommandSpec &command : kCommands)
        text +=
            QStringLiteral("  qelcnv-cli %1 %2\n").arg(QLatin1String(command.name), QLatin1String(command.synopsis));
    text += QStringLiteral("  qelcnv-cli --version\n\n");
    for (const CommandSpec &command : kCommands)
        text += QStringLiteral("%1  %2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(8), QLatin1String(command.summary));
    text += QStringLiteral(
        "\n`qelcnv-cli COMMAND --help` describes a command's options. FILE \"-\" or none reads standard input.\n"
        "Exit status: 0 nothing reported, 1 a cell, row or formula reported, 2 nothing could be done.\n");
    return text;
}

QString commandHelp(const QString &name)
{
    const CommandSpec *command = commandNamed(name);
    if (!command)
        return usageText();
    QString text = QStringLiteral("Usage: qelcnv-cli %1 %2\n\n%3\n\nOptions:\n")
                       .arg(name, QLatin1String(command->synopsis), QLatin1String(command->summary));
    for (const OptionSpec &option : command->options)
        text += optionLine(option);
    return text;
}

Command parseCommandLine(const QStringList &arguments, int cores)
{
    const QString verb = arguments.value(0);
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h") || verb == QLatin1String("help"))
        return textCommand(Command::Kind::Help, arguments.size() > 1 ? commandHelp(arguments[1]) : usageText());
    if (verb == QLatin1String("--version"))
        return textCommand(Command::Kind::Version, QStringLiteral("qelcnv-cli %1\n").arg(QLatin1String(Version)));
    if (const CommandSpec *command = commandNamed(verb))
        return parseCommand(*command, arguments, cores);
    return invalid(verb.isEmpty() ? QStringLiteral("no command given")
                                  : QStringLiteral("unknown command \"%1\"").arg(verb));
}

} // namespace QelCnv::Cli
