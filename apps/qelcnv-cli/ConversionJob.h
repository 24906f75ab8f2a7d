#pragma once

#include "ConversionPlan.h"
#include "TableChoice.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace QelCnv::Cli {

// What every worker needs to know about a conversion run; read-only while the workers run.
struct ConversionJob {
    std::vector<ColumnConversion> plan;
    std::vector<qsizetype> sourceColumns; // distinct, in the order the rows' cells are kept
    std::vector<size_t> sourceOfTarget;   // per target, its index in sourceColumns
    size_t headerWidth = 0;
    char delimiter = ',';
    std::optional<qint16> digits;
    std::string decimalMark = ".";
    QString fileName;
    bool strict = false;
    TableChoice tables; // every worker's engine computes with it

    // Fills sourceColumns and sourceOfTarget from the plan.
    void indexSources();
};

} // namespace QelCnv::Cli
