#pragma once

#include <QelCnv/Finding.h>

#include <QList>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace QelCnv {

// The finding a status line shows: the first error, else the first warning; null when there is none.
const Finding *findingToShow(const QList<Finding> &findings);

// What an analysis panel's status line says of a sound formula: "M = 18.0152 g/mol", in regional digits.
QString molarMassStatus(float molarMass);

// Selects a finding's span of a text box's text; a span about the whole input selects nothing.
void selectSpan(QLineEdit &box, qsizetype position, qsizetype length);
void selectSpan(QPlainTextEdit &box, qsizetype position, qsizetype length);

} // namespace QelCnv
