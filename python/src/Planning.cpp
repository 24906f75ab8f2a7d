#include "Planning.h"

#include "ConversionPlan.h"
#include "Tables.h"

#include <QelCnv/Engine.h>
#include <QelCnv/Label.h>

#include <pybind11/pybind11.h>

namespace QelCnv::Python {

namespace {

QStringList qtList(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

} // namespace

std::vector<std::pair<std::string, long>> planColumns(const std::vector<std::string> &columns,
                                                      const std::vector<std::string> &targets,
                                                      const std::optional<std::string> &source,
                                                      const std::string &weights)
{
    Cli::ConversionRequest request{qtList(targets), std::nullopt};
    if (source)
        request.from = QString::fromStdString(*source);
    if (const std::optional<QString> invalid = Cli::invalidLabel(request))
        throw pybind11::value_error(invalid->toStdString());
    Engine engine;
    chooseTables(engine, weights);
    const auto plan = Cli::planConversions(qtList(columns), request, engine);
    if (const QString *failure = std::get_if<QString>(&plan))
        throw pybind11::value_error(failure->toStdString());
    std::vector<std::pair<std::string, long>> columnsOfTargets;
    for (const Cli::ColumnConversion &conversion : std::get<std::vector<Cli::ColumnConversion>>(plan))
        columnsOfTargets.emplace_back(conversion.targetText.toStdString(), long(conversion.sourceColumn));
    return columnsOfTargets;
}

std::optional<std::string> labelFormat(const std::string &text)
{
    const std::optional<Label> label = Label::parse(QString::fromStdString(text));
    if (!label)
        return std::nullopt;
    return label->format().toStdString();
}

} // namespace QelCnv::Python
