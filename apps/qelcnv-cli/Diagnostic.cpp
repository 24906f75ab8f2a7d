#include "Diagnostic.h"

namespace QelCnv::Cli {

std::string diagnosticLine(const QString &file, int64_t line, int64_t column, const QString &message)
{
    return QStringLiteral("%1:%2:%3: %4\n")
        .arg(file, QString::number(line), QString::number(column), message)
        .toStdString();
}

std::string toolLine(const QString &message)
{
    return QStringLiteral("qelcnv-cli: %1\n").arg(message).toStdString();
}

} // namespace QelCnv::Cli
