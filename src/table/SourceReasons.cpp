#include "SourceReasons.h"

#include "../common/FindingList.h"
#include "../elements/ElementData.h"

#include <QelCnv/ColumnLabel.h>
#include <QelCnv/Engine.h>

namespace QelCnv {

namespace {

bool holds(const Composition &composition, qint16 atomicNumber)
{
    for (const Composition::Element &element : composition.elements) {
        if (element.atomicNumber == atomicNumber)
            return true;
    }
    return false;
}

} // namespace

QString sourceReason(Engine &engine, const ColumnLabel &source, const ColumnLabel &target,
                     const Composition &sourceComposition, const Composition &targetComposition)
{
    bool sharesOxygen = false;
    for (const Composition::Element &element : sourceComposition.elements) {
        if (!holds(targetComposition, element.atomicNumber))
            continue;
        if (element.atomicNumber != ElementData::kOxygen)
            return conversionFailure(engine, source, target);
        sharesOxygen = true;
    }
    return sharesOxygen ? QStringLiteral("no element but oxygen in common with %1").arg(quoted(target.formula))
                        : QStringLiteral("no element in common with %1").arg(quoted(target.formula));
}

QString conversionFailure(Engine &engine, const ColumnLabel &source, const ColumnLabel &target)
{
    for (const Finding &finding : engine.CheckConversion(source.format(), QStringLiteral("1"), target.format())) {
        if (finding.isError())
            return finding.message;
    }
    return QStringLiteral("%1 does not convert to %2.").arg(quoted(source.text()), quoted(target.text()));
}

QString ironPartReason(IronRole sourceRole, const ColumnLabel &source, const ColumnLabel &target)
{
    const QString what =
        sourceRole == IronRole::Total ? QStringLiteral("total iron") : QStringLiteral("iron as %1").arg(source.formula);
    return QStringLiteral("%1, which gives %2 only by an iron split (%2T is all the iron as %2)")
        .arg(what, target.formula);
}

} // namespace QelCnv
