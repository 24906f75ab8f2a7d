#include "Analysis.h"

#include "Findings.h"

#include <QelCnv/Engine.h>
#include <QelCnv/ColumnLabel.h>

namespace py = pybind11;

namespace QelCnv::Python {

namespace {

QString qt(const std::string &text) { return QString::fromStdString(text); }

// The "/"-format of a label as the table rules read it, or the text itself where it is no label.
QString formatOf(const QString &text)
{
    const std::optional<ColumnLabel> label = HeaderReader().read(text).label;
    return label ? label->format() : text;
}

py::tuple elementTuple(const Composition::Element &e)
{
    return py::make_tuple(e.symbol.toStdString(), double(e.atoms), double(e.atomicPercent), double(e.weightPercent),
                          e.oxide.toStdString(), double(e.oxideWeightPercent));
}

} // namespace

py::tuple analyse(const std::string &formula, bool oxides, const std::string &weights, const OxideChoices &oxideChoices)
{
    Engine engine;
    chooseTables(engine, weights, oxideChoices);
    const Composition c = engine.Analyse(qt(formula), oxides ? Basis::Oxide : Basis::Element);
    py::list elements;
    for (const Composition::Element &element : c.elements)
        elements.append(elementTuple(element));
    return py::make_tuple(c.formula.toStdString(), double(c.molarMass), elements, findingTuples(c.findings));
}

py::list checkFormula(const std::string &formula, const std::string &weights)
{
    Engine engine;
    chooseTables(engine, weights);
    return findingTuples(engine.CheckFormula(qt(formula)));
}

py::list checkConversion(const std::string &source, const std::string &value, const std::string &target,
                         const std::string &weights, short digits)
{
    const QString sourceText = qt(source);
    const QString targetText = qt(target);
    Engine engine;
    chooseTables(engine, weights);
    QList<Finding> findings = engine.CheckConversion(formatOf(sourceText), qt(value), formatOf(targetText), digits);
    for (Finding &finding : findings) {
        if (finding.field == QLatin1String("inputFormat"))
            finding = onLabel(finding, sourceText);
        else if (finding.field == QLatin1String("outputFormat"))
            finding = onLabel(finding, targetText);
    }
    return findingTuples(findings);
}

} // namespace QelCnv::Python
