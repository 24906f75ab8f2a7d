#include "Findings.h"

#include <QelCnv/Label.h>

namespace py = pybind11;

namespace QelCnv::Python {

namespace {

// Where a position of a label's "/"-format lies in the label's text.
struct LabelLayout {
    qsizetype formulaStart = 0;
    qsizetype formulaLength = 0;
    qsizetype unitStart = 0;

    qsizetype map(qsizetype position) const
    {
        if (position < formulaLength)
            return formulaStart + position;
        if (position == formulaLength)
            return unitStart - 1;
        return unitStart + position - formulaLength - 1;
    }
};

LabelLayout layoutOf(const QString &text, const Label &label)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return {start, label.formula.size(), end - label.unit.size()};
}

} // namespace

py::list findingTuples(const QList<Finding> &findings)
{
    py::list tuples;
    for (const Finding &f : findings) {
        tuples.append(py::make_tuple(f.isError() ? "error" : "warning", f.code.toStdString(), f.position, f.length,
                                     f.message.toStdString(), f.field.toStdString()));
    }
    return tuples;
}

Finding onLabel(const Finding &finding, const QString &labelText)
{
    const std::optional<Label> label = Label::parse(labelText);
    if (!label || finding.wholeInput() || finding.length <= 0)
        return finding;
    const LabelLayout layout = layoutOf(labelText, *label);
    Finding moved = finding;
    moved.position = layout.map(finding.position);
    moved.length = layout.map(finding.position + finding.length - 1) + 1 - moved.position;
    return moved;
}

} // namespace QelCnv::Python
