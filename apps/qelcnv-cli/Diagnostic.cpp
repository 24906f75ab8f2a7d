#include "Diagnostic.h"

#include "OutputWriter.h"

namespace QelCnv::Cli {

std::string diagnosticText(const QString &file, int64_t line, int64_t column, const QString &message)
{
    return QStringLiteral("%1:%2:%3: %4")
        .arg(file, QString::number(line), QString::number(column), message)
        .toStdString();
}

std::string diagnosticLine(const QString &file, int64_t line, int64_t column, const QString &message)
{
    return diagnosticText(file, line, column, message) + '\n';
}

std::string spanLine(const QString &file, int64_t line, int64_t endLine, const QString &message)
{
    const QString lines = endLine > line ? QStringLiteral("%1-%2").arg(line).arg(endLine) : QString::number(line);
    return QStringLiteral("%1:%2: %3").arg(file, lines, message).toStdString();
}

std::string toolLine(const QString &message) { return QStringLiteral("qelcnv-cli: %1\n").arg(message).toStdString(); }

int failRun(const QString &message)
{
    writeError(toolLine(message));
    return 2;
}

void writeBelowLimitRule(BelowLimit choice)
{
    if (choice != BelowLimit::Keep)
        writeError((QStringLiteral("Below limits: ") + belowLimitRule(choice) + QLatin1Char('\n')).toStdString());
}

} // namespace QelCnv::Cli
