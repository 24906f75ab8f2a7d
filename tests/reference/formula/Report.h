#pragma once

#include <QelCnv/ReportSink.h>

#include <QList>
#include <QString>

namespace QelCnv::Reference {

// One reported element: its symbol and its atom count.
struct ReportEntry {
    QString symbol;
    float atoms;
};

/*!
 * The plain-text report of an analysis, lines ended by CR LF except the last:
 * the working formula, "Number of atoms" with "symbol=count" lines, "Atomic
 * percentages" and "Weight percentages" with their lines (entry k takes
 * atomicPercent[k] and weightPercent[k], k from 1). Example for "H2O": "H2O",
 * "Number of atoms", "H=2", "O=1", "Atomic percentages", "H=66.66666", ...
 */
QString buildReport(QStringView workingFormula, const QList<ReportEntry> &entries, const QList<float> &atomicPercent,
                    const QList<float> &weightPercent);

} // namespace QelCnv::Reference
