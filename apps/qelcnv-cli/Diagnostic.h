#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace QelCnv::Cli {

// One line about a place in an input: "FILE:LINE:COLUMN: message\n", UTF-8.
std::string diagnosticLine(const QString &file, int64_t line, int64_t column, const QString &message);

// A line about the run itself: "qelcnv-cli: message\n", UTF-8.
std::string toolLine(const QString &message);

} // namespace QelCnv::Cli
