#pragma once

#include <QelCnv/CellConversion.h>

#include <QString>

#include <cstdint>
#include <string>

namespace QelCnv::Cli {

// One line about a place in an input: "FILE:LINE:COLUMN: message", UTF-8, without a line end.
std::string diagnosticText(const QString &file, int64_t line, int64_t column, const QString &message);

// The same with the line end.
std::string diagnosticLine(const QString &file, int64_t line, int64_t column, const QString &message);

// A line about a whole record: "FILE:LINE: message", or "FILE:FIRST-LAST: message"
// for a record across lines; without a line end.
std::string spanLine(const QString &file, int64_t line, int64_t endLine, const QString &message);

// A line about the run itself: "qelcnv-cli: message\n", UTF-8.
std::string toolLine(const QString &message);

// Writes the tool line of a run that cannot go on and answers its exit status, 2.
int failRun(const QString &message);

// Writes the rules line "Below limits: ..." of a run that substitutes cells below a limit; nothing under Keep.
void writeBelowLimitRule(BelowLimit choice);

} // namespace QelCnv::Cli
