#include "RecalcCommand.h"

#include "Diagnostic.h"
#include "OutputWriter.h"
#include "RecalcAppender.h"
#include "TableRun.h"

namespace QelCnv::Cli {

namespace {

QString listOf(const RockLayout &layout, bool (*wanted)(RockRole))
{
    QStringList parts;
    for (const RockConstituent &constituent : layout.constituents) {
        if (wanted(constituent.role))
            parts.append(constituent.describe());
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

// Which columns the analysis is read from, and the rules it is recalculated by.
void reportRules(const RockLayout &layout, const RecalcSettings &settings)
{
    const QString text =
        QStringLiteral("Oxides: %1\nIron: %2\nVolatiles: %3\nIron split: %4; atomic weights %5\n")
            .arg(listOf(layout, [](RockRole role) { return role == RockRole::Oxide; }),
                 listOf(layout,
                        [](RockRole role) {
                            return role == RockRole::FeO || role == RockRole::Fe2O3 || role == RockRole::TotalIron;
                        }),
                 listOf(layout, [](RockRole role) { return role == RockRole::Volatile; }), settings.split.description(),
                 settings.weights);
    writeError(text.toStdString());
    writeBelowLimitRule(settings.belowLimit);
}

} // namespace

int runRockTable(const RecalcOptions &options, const QString &command,
                 const std::function<void(const RockLayout &, const RecalcSettings &, ConversionJob &)> &plan,
                 const QString &rules)
{
    TableRun table(options);
    QStringList header;
    if (!table.start(header))
        return 2;
    const RockLayout layout = RockLayout::read(header, options.volatiles, options.defaultUnit, options.carried);
    if (!layout.readable())
        return failRun(QStringLiteral("%1: %2").arg(options.file, layout.failure));
    RecalcSettings settings = options.settings;
    settings.weights = options.tables.weights;

    ConversionJob job;
    job.settings.negativeAsLimit = options.negativeAsLimit;
    job.sourceColumns = layout.columns();
    job.tallied = QStringList{command};
    plan(layout, settings, job);
    if (!options.quiet) {
        reportRules(layout, settings);
        if (!rules.isEmpty())
            writeError(rules.toStdString());
    }
    return table.run(job);
}

int runRecalc(const RecalcOptions &options)
{
    const auto plan = [](const RockLayout &layout, const RecalcSettings &settings, ConversionJob &job) {
        job.appended = recalcColumnNames(Recalculation(layout, settings));
        job.rowsDone = QStringLiteral("recalculated");
        job.rowsUndone = QStringLiteral("not recalculated");
        job.makeAppender = [layout, settings](const ConversionJob &run) {
            return std::make_unique<RecalcAppender>(run, layout, settings);
        };
    };
    return runRockTable(options, QStringLiteral("recalc"), plan, {});
}

} // namespace QelCnv::Cli
