#pragma once

#include "RowAppender.h"

#include <QelCnv/CellConversion.h>
#include <QelCnv/TablePlan.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace QelCnv::Cli {

// What every worker needs to know about a run over a table; read-only while the workers run.
struct ConversionJob {
    TablePlan plan;                       // convert: the targets and their sources
    CellSettings settings;                // every worker's converter computes with it
    std::vector<qsizetype> sourceColumns; // the columns whose cells the rows keep, in the appender's order
    QStringList appended;                 // the header cells appended: each row gets one cell per column
    QStringList tallied;                  // what the summary counts: one line each
    // Where each row is one analysis: what the summary calls a row done and one failed.
    QString rowsDone, rowsUndone;
    // Makes one worker's appender.
    std::function<std::unique_ptr<RowAppender>(const ConversionJob &)> makeAppender;
    size_t headerWidth = 0;
    char delimiter = ',';
    QString fileName;
    bool strict = false;
    QString decimalHint; // what to suggest for a number written with the other decimal separator
};

} // namespace QelCnv::Cli
