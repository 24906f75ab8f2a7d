#include "MineralCommand.h"

#include "Diagnostic.h"
#include "MineralAppender.h"
#include "TableRun.h"

namespace QelCnv::Cli {

namespace {

QString headersOf(const RockLayout &layout, bool iron)
{
    QStringList parts;
    for (const RockConstituent &c : layout.constituents) {
        const bool isIron = c.role == RockRole::FeO || c.role == RockRole::Fe2O3 || c.role == RockRole::TotalIron;
        if (c.role != RockRole::Volatile && isIron == iron)
            parts.append(c.describe());
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

QString basisOf(const MineralOptions &options)
{
    const MineralSettings &s = options.settings;
    QString text =
        s.oxygens > 0 ? QStringLiteral("on %1 oxygens").arg(s.oxygens) : QStringLiteral("on %1 cations").arg(s.cations);
    if (s.oxygens > 0 && s.cations > 0)
        text += QStringLiteral(", ideal %1 cations").arg(s.cations);
    if (!options.group.isEmpty())
        text += QStringLiteral(" (%1)").arg(options.group);
    return text;
}

// Which columns the analysis is read from, and the basis of its formula.
void reportRules(const RockLayout &layout, const MineralOptions &options, const QString &weights)
{
    const bool droop = options.settings.ferric == FerricRule::Droop;
    const QString text =
        QStringLiteral("Oxides: %1\nIron: %2\nFormula: %3; Fe3+: %4; atomic weights %5\n")
            .arg(headersOf(layout, false), headersOf(layout, true), basisOf(options),
                 droop ? QStringLiteral("Droop (1987), F = 2X(1 - T/S)") : QStringLiteral("as analysed"), weights);
    writeError(text.toStdString());
    writeBelowLimitRule(options.settings.belowLimit);
}

} // namespace

int runMineral(const MineralOptions &options)
{
    TableRun table(options);
    QStringList header;
    if (!table.start(header))
        return 2;
    const RockLayout layout = RockLayout::read(header, options.volatiles, options.defaultUnit);
    if (const std::optional<QString> failure = MineralFormula::failure(layout))
        return failRun(QStringLiteral("%1: %2").arg(options.file, *failure));
    MineralSettings settings = options.settings;
    settings.weights = options.tables.weights;

    ConversionJob job;
    job.settings.negativeAsLimit = options.negativeAsLimit;
    job.sourceColumns = layout.columns();
    job.appended = mineralColumnNames(MineralFormula(layout, settings));
    job.tallied = QStringList{QStringLiteral("mineral")};
    job.rowsDone = QStringLiteral("with a formula");
    job.rowsUndone = QStringLiteral("without");
    job.makeAppender = [layout, settings](const ConversionJob &run) {
        return std::make_unique<MineralAppender>(run, layout, settings);
    };
    if (!options.quiet)
        reportRules(layout, options, settings.weights);
    return table.run(job);
}

} // namespace QelCnv::Cli
