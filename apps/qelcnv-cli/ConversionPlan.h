#pragma once

#include <QelCnv/Label.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace QelCnv {
class Engine;
}

namespace QelCnv::Cli {

// One appended column: the target label and the column it is converted from.
struct ColumnConversion {
    QString targetText; // the label as the user gave it, the new column's header
    Label target;
    qsizetype sourceColumn = -1; // 0-based field number in the header
    QString sourceText;          // the source column's header cell
    Label source;
};

// What the user asked for: the target labels and the source label, if any, as typed.
struct ConversionRequest {
    QStringList targets;
    std::optional<QString> from;
};

// Checks that every --to and --from text is a label; the message for the first that is not.
std::optional<QString> invalidLabel(const ConversionRequest &request);

// Chooses each target's source column in the header: the --from column when
// given, else the first label column whose formula shares an element other
// than oxygen with the target and converts to it. The message of the first
// failure otherwise.
std::variant<std::vector<ColumnConversion>, QString> planConversions(const QStringList &header,
                                                                      const ConversionRequest &request,
                                                                      Engine &engine);

// The line telling where a target comes from: "Fe ppm <- Fe2O3 % (column 5)".
QString sourceLine(const ColumnConversion &conversion);

} // namespace QelCnv::Cli
