#include "NormCommand.h"

#include "NormAppender.h"

#include <QelCnv/Norm.h>

namespace QelCnv::Cli {

int runNorm(const RecalcOptions &options)
{
    const auto plan = [](const RockLayout &layout, const RecalcSettings &settings, ConversionJob &job) {
        job.appended = normColumnNames();
        job.rowsDone = QStringLiteral("normed");
        job.rowsUndone = QStringLiteral("not normed");
        job.makeAppender = [layout, settings](const ConversionJob &run) {
            return std::make_unique<NormAppender>(run, layout, settings);
        };
    };
    return runRockTable(options, QStringLiteral("norm"), plan,
                        QStringLiteral("Norm: the standard igneous norm of Verma et al. (2003), their "
                                       "molecular weights, on the analysis volatile-free at 100 % (a CO2 "
                                       "column its carbonate)\n"));
}

} // namespace QelCnv::Cli
