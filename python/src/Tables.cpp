#include "Tables.h"

#include "TableChoice.h"

#include <QelCnv/Engine.h>

#include <pybind11/pybind11.h>

namespace QelCnv::Python {

void chooseTables(Engine &engine, const std::string &weights, const OxideChoices &oxides)
{
    Cli::TableChoice choice;
    choice.weights = QString::fromStdString(weights);
    for (const auto &[symbol, formula] : oxides)
        choice.oxides.insert(QString::fromStdString(symbol), QString::fromStdString(formula));
    try {
        choice.applyTo(engine);
    } catch (const Error &error) {
        throw pybind11::value_error(error.message().toStdString());
    }
}

void checkTables(const std::string &weights, const OxideChoices &oxides)
{
    Engine engine;
    chooseTables(engine, weights, oxides);
}

} // namespace QelCnv::Python
