// qelcnv-cli: analyses formulas and converts columns of tables from the command line.
#include "AnalyseCommand.h"
#include "ColumnsCommand.h"
#include "CommandLine.h"
#include "ConvertCommand.h"
#include "Diagnostic.h"
#include "MineralCommand.h"
#include "NormCommand.h"
#include "OutputWriter.h"
#include "RecalcCommand.h"

#include <QStringList>

#include <algorithm>
#include <thread>

#include <unistd.h>

int main(int argc, char *argv[])
{
    using namespace QelCnv::Cli;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    const Command command = parseCommandLine(arguments, cores);
    switch (command.kind) {
    case Command::Kind::Analyse: return runAnalyse(command.analyse);
    case Command::Kind::Convert: return runConvert(command.convert);
    case Command::Kind::Recalc: return runRecalc(command.recalc);
    case Command::Kind::Mineral: return runMineral(command.mineral);
    case Command::Kind::Norm: return runNorm(command.recalc);
    case Command::Kind::Columns: return runColumns(command.columns);
    case Command::Kind::Help:
    case Command::Kind::Version: {
        OutputWriter out(STDOUT_FILENO);
        out.write(command.message.toStdString());
        out.flush();
        return out.failed() ? 2 : 0;
    }
    case Command::Kind::Invalid: break;
    }
    writeError(toolLine(command.message) + usageText().toStdString());
    return 2;
}
