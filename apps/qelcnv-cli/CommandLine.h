#pragma once

#include "AnalyseCommand.h"
#include "ConvertCommand.h"

#include <QString>
#include <QStringList>

namespace QelCnv::Cli {

// What the command line asks for, or why it cannot be done.
struct Command {
    enum class Kind { Analyse, Convert, Help, Invalid };
    Kind kind = Kind::Invalid;
    AnalyseOptions analyse;
    ConvertOptions convert;
    QString message; // the usage text for Help, the reason for Invalid
};

// Reads the arguments after the program name; `cores` is the default of --jobs.
Command parseCommandLine(const QStringList &arguments, int cores);

QString usageText();

} // namespace QelCnv::Cli
