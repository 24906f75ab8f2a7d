#pragma once

#include <QelCnv/Finding.h>

#include <QList>
#include <QString>
#include <QStringView>

namespace QelCnv {

// A text in double quotes for a message, shortened in the middle of a long
// one: "Xx" -> "\"Xx\"".
QString quoted(QStringView text);

// Orders findings by field (formula or input format, input value, output
// format, then the whole request), by position with whole-input findings
// last, errors before warnings at equal positions; stable otherwise.
void sortFindings(QList<Finding> &findings);

// Whether any finding is an error.
bool hasError(const QList<Finding> &findings);

} // namespace QelCnv
