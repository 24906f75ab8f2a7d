#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace QelCnv {
class Engine;
}

namespace QelCnv::Cli {

// The atomic-weight table and the oxides of elements that every engine of a run computes with.
struct TableChoice {
    QString weights = QStringLiteral("built-in");
    QVariantMap oxides; // symbol -> oxide formula; the other elements keep their standard oxide

    // Sets the choice on `engine`; a refused table name or oxide throws
    // QelCnv::Error InvalidArgument with the engine's message.
    void applyTo(Engine &engine) const;
    // The engine's message when it refuses the choice; nothing when it takes it.
    std::optional<QString> refusal() const;
};

} // namespace QelCnv::Cli
