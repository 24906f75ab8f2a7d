#include "InputSplitting.h"

#include "FormulaConversion.h"

#include <QelCnv/Checked.h>
#include "../elements/ElementData.h"
#include "../formula/CompoundSolver.h"
#include "../formula/FormulaChars.h"

namespace QelCnv {

namespace {

// Writes the unit of a trailing suffix and answers the text in front of it;
// an empty text when no suffix matches.
QString takeUnitSuffix(const QString &label, LabelParts &parts)
{
    auto take = [&](qsizetype length, const QString &unit, qint16 code) {
        parts.Unit = unit;
        parts.iUnit = code;
        return label.chopped(length);
    };
    if (label.endsWith(QLatin1Char('%')))
        return take(1, QStringLiteral("%"), 2);
    const QString suffix = label.right(3);
    if (suffix == QLatin1String("ppm") || suffix == QLatin1String("PPM"))
        return take(3, QStringLiteral("ppm"), -2);
    if (suffix == QLatin1String("ppb") || suffix == QLatin1String("PPB"))
        return take(3, QStringLiteral("ppb"), -5);
    return {};
}

// The end of the element part: digits, ".", "O", "T" and "TOT" behind the symbol.
qsizetype elementPartEnd(const QString &rest, qsizetype symbolLength)
{
    qsizetype p = symbolLength;
    while (p < rest.size()) {
        if (QStringView(rest).mid(p, 3).compare(QLatin1String("TOT"), Qt::CaseInsensitive) == 0)
            p += 3;
        else if (FormulaChars::isDigit(rest[p]) || rest[p] == QLatin1Char('.') || rest[p] == QLatin1Char('O')
                 || rest[p] == QLatin1Char('T'))
            p += 1;
        else
            break;
        Checked::toInt16(p + 1); // the position is a 16-bit integer
    }
    return p;
}

bool withinLimit(qsizetype length, qint16 limit) { return limit < 0 || length <= limit; }

} // namespace

void splitLabel(const ElementData &elements, CompoundSolver &solver, const QString &InputFormula, bool UnitRequired,
                qint16 SeparatorMaxLen, LabelParts parts)
{
    QString rest = takeUnitSuffix(InputFormula, parts);
    if (rest.isEmpty()) {
        if (UnitRequired)
            return;
        parts.Unit.clear();
        parts.iUnit = 0;
        rest = InputFormula;
    }

    int slot = elements.slotOfTwoChars(rest, 0);
    if (slot == 0)
        slot = elements.slotOfOneChar(rest, 0);
    if (slot == 0) {
        if (withinLimit(rest.size(), SeparatorMaxLen)) {
            parts.ElementPart.clear();
            parts.Separator = rest;
            parts.iElement = 0;
            parts.Element.clear();
        }
        return;
    }

    const QString &symbol = elements.ElementSymbols[slot];
    const qsizetype end = elementPartEnd(rest, symbol.size());
    const QString tail = rest.mid(end);
    if (!withinLimit(tail.size(), SeparatorMaxLen)) {
        parts.Separator.clear();
        return;
    }
    parts.iElement = qint16(slot);
    parts.Element = symbol;
    parts.ElementPart = rest.left(end);
    parts.Separator = tail;

    ParsedFormula parsed;
    solver.SolveCompound(parts.ElementPart, parsed.elements, parsed.elementSlots, parsed.atoms, parsed.atomicPercent,
                         parsed.weightPercent, 0, parts.MolecularMass, parsed.error);
    parts.EOForm = 1;
    const qsizetype count = parsed.upperBound();
    for (qsizetype k = 1; k <= count; ++k) {
        if (parsed.elementSlots[k] == ElementData::kOxygen)
            parts.EOForm = 2;
        else
            parts.Atoms = parsed.atoms[k];
    }
}

} // namespace QelCnv
