#include <QelCnv/CellConversion.h>

namespace QelCnv {

void TargetTally::add(const ConvertedCell &cell)
{
    ++rows;
    switch (cell.outcome) {
    case ConvertedCell::Outcome::Converted:
        ++converted;
        negative += cell.negative ? 1 : 0;
        break;
    case ConvertedCell::Outcome::Qualified: ++qualified; break;
    case ConvertedCell::Outcome::NotAnalysed: ++notAnalysed; break;
    case ConvertedCell::Outcome::Failed: ++failed; break;
    }
}

TargetTally &TargetTally::operator+=(const TargetTally &other)
{
    rows += other.rows;
    converted += other.converted;
    qualified += other.qualified;
    negative += other.negative;
    failed += other.failed;
    notAnalysed += other.notAnalysed;
    reported += other.reported;
    return *this;
}

QString TargetTally::summary(const QString &target) const
{
    return QStringLiteral("%1: %2 %3, %4 converted, %5 qualified, %6 negative, %7 failed, %8 not analysed")
        .arg(target.trimmed(), QString::number(rows), rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
             QString::number(converted), QString::number(qualified), QString::number(negative), QString::number(failed),
             QString::number(notAnalysed));
}

QString TargetTally::rowSummary(const QString &command, const QString &done, const QString &undone) const
{
    return QStringLiteral("%1: %2 %3, %4 %5, %6 %7, %8 with findings")
        .arg(command, QString::number(rows), rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
             QString::number(converted), done, QString::number(failed), undone, QString::number(reported));
}

} // namespace QelCnv
