#include "TableChoice.h"

#include <QelCnv/Engine.h>

namespace QelCnv::Cli {

void TableChoice::applyTo(Engine &engine) const
{
    engine.setAtomicWeightTable(weights);
    engine.setOxides(oxides);
}

std::optional<QString> TableChoice::refusal() const
{
    try {
        Engine engine;
        applyTo(engine);
    } catch (const Error &error) {
        return error.message();
    }
    return std::nullopt;
}

} // namespace QelCnv::Cli
