#pragma once

#include <QelCnv/Finding.h>

#include <QList>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace QelCnv {

// The finding a status line shows: the first error, else the first warning; null when there is none.
const Finding *findingToShow(const QList<Finding> &findings);

// What the status lines add for a weight table other than the default: "2021 atomic weights"; "" for the default.
QString weightTableNote(const QString &weightTable);

// What an analysis panel's status line says of a sound formula: "M = 18.0152 g/mol", in regional
// digits, with the weight table named when it is not the default: "M = 18.015 g/mol (2021 atomic weights)".
QString molarMassStatus(float molarMass, const QString &weightTable);

// Selects a finding's span of a text box's text; a span about the whole input selects nothing.
void selectSpan(QLineEdit &box, qsizetype position, qsizetype length);
void selectSpan(QPlainTextEdit &box, qsizetype position, qsizetype length);

} // namespace QelCnv
