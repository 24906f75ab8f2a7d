#include "ConversionPlan.h"

#include <QelCnv/Engine.h>

#include <QSet>

#include <cmath>

namespace QelCnv::Cli {

namespace {

constexpr qint16 kOxygen = 8;

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QSet<qint16> elementsOf(const Engine &engine, const QString &formula)
{
    QSet<qint16> numbers;
    for (const Composition::Element &element : engine.Analyse(formula).elements)
        numbers.insert(element.atomicNumber);
    return numbers;
}

bool converts(Engine &engine, const Label &source, const Label &target)
{
    return !std::isnan(engine.ConversionFactor(source.format(), target.format()));
}

bool sharesElementButOxygen(const Engine &engine, const Label &source, const Label &target)
{
    QSet<qint16> shared = elementsOf(engine, source.formula);
    shared.intersect(elementsOf(engine, target.formula));
    shared.remove(kOxygen);
    return !shared.isEmpty();
}

// The header cell that is the --from label: the same text first, else the same label.
qsizetype fromColumn(const QStringList &header, const QString &from)
{
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header[i].trimmed() == from.trimmed() && Label::parse(header[i]))
            return i;
    }
    const std::optional<Label> wanted = Label::parse(from);
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (Label::parse(header[i]) == wanted)
            return i;
    }
    return -1;
}

qsizetype automaticColumn(const QStringList &header, const Label &target, Engine &engine)
{
    for (qsizetype i = 0; i < header.size(); ++i) {
        const std::optional<Label> source = Label::parse(header[i]);
        if (source && sharesElementButOxygen(engine, *source, target) && converts(engine, *source, target))
            return i;
    }
    return -1;
}

} // namespace

std::optional<QString> invalidLabel(const ConversionRequest &request)
{
    const QString rule = QStringLiteral("is no label (a formula, a blank and \"%\", \"ppm\", \"ppb\" or \"g/l\")");
    for (const QString &target : request.targets) {
        if (!Label::parse(target))
            return QStringLiteral("--to %1 %2").arg(quoted(target), rule);
    }
    if (request.from && !Label::parse(*request.from))
        return QStringLiteral("--from %1 %2").arg(quoted(*request.from), rule);
    return std::nullopt;
}

std::variant<std::vector<ColumnConversion>, QString> planConversions(const QStringList &header,
                                                                      const ConversionRequest &request,
                                                                      Engine &engine)
{
    qsizetype from = -1;
    if (request.from) {
        from = fromColumn(header, *request.from);
        if (from < 0)
            return QStringLiteral("--from %1 names no column of the header").arg(quoted(*request.from));
    }
    std::vector<ColumnConversion> plan;
    for (const QString &targetText : request.targets) {
        const Label target = *Label::parse(targetText);
        const qsizetype column = from >= 0 ? from : automaticColumn(header, target, engine);
        if (column < 0 || !converts(engine, *Label::parse(header[column]), target))
            return QStringLiteral("no column converts to %1").arg(quoted(targetText));
        plan.push_back({targetText, target, column, header[column], *Label::parse(header[column])});
    }
    return plan;
}

QString sourceLine(const ColumnConversion &conversion)
{
    return QStringLiteral("%1 <- %2 (column %3)")
        .arg(conversion.targetText, conversion.sourceText, QString::number(conversion.sourceColumn + 1));
}

} // namespace QelCnv::Cli
