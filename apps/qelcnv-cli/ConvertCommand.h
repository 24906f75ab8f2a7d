#pragma once

#include "ConversionPlan.h"
#include "TableChoice.h"

#include <QString>

#include <optional>

namespace QelCnv::Cli {

struct ConvertOptions {
    ConversionRequest request;
    std::optional<qint16> digits;
    std::optional<char> delimiter;
    bool decimalComma = false;
    std::optional<QString> localeName;
    bool strict = false;
    bool quiet = false;
    int jobs = 1;
    TableChoice tables; // checked by the command line already
    QString file = QStringLiteral("-");
};

// `qelcnv-cli convert`: appends converted columns to a table. Answers the exit
// status: 0 all converted, 1 a cell failed, 2 nothing could be done (or an
// unterminated quote ended the table).
int runConvert(const ConvertOptions &options);

} // namespace QelCnv::Cli
