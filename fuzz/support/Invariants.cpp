#include "Invariants.h"

#include <QelCnv/Engine.h>

#include "conversion/EngineParts.h"
#include "elements/ElementData.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>

void require(bool condition, const char *invariant)
{
    if (condition)
        return;
    std::fprintf(stderr, "Broken invariant: %s\n", invariant);
    std::abort();
}

namespace {

// The text with every character outside printable ASCII as \uXXXX.
QByteArray printable(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\'))
            out += char(c.unicode());
        else
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return out;
}

} // namespace

void require(bool condition, const char *invariant, const QString &detail)
{
    if (!condition)
        std::fprintf(stderr, "%s\n", printable(detail).constData());
    require(condition, invariant);
}

void useDecimalComma(bool comma)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(comma ? german : QLocale::c());
}

SolveResult SolveResult::prefilled()
{
    SolveResult start;
    start.elements = {QStringLiteral("caller")};
    start.elementSlots = {-1};
    start.atoms = {-1.0f};
    start.atomicPercent = {-1.0f};
    start.weightPercent = {-1.0f};
    start.molarMass = -1.0f;
    return start;
}

bool SolveResult::operator==(const SolveResult &other) const
{
    // Bitwise float comparison would call two NaNs different; none may occur anyway.
    return elements == other.elements && elementSlots == other.elementSlots && atoms == other.atoms
        && atomicPercent == other.atomicPercent && weightPercent == other.weightPercent && molarMass == other.molarMass
        && error == other.error;
}

SolveResult solve(QelCnv::Engine &engine, const QString &formula, qint16 basis, SolveResult start)
{
    engine.SolveCompound(formula, start.elements, start.elementSlots, start.atoms, start.atomicPercent,
                         start.weightPercent, basis, start.molarMass, start.error);
    return start;
}

bool listsOfSize(const SolveResult &r, qsizetype size)
{
    return r.elements.size() == size && r.elementSlots.size() == size && r.atoms.size() == size
        && r.atomicPercent.size() == size && r.weightPercent.size() == size;
}

bool hasRefusedCharacter(const QString &formula)
{
    for (QChar c : formula) {
        if (c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('+') || c.unicode() == 0x2212)
            return true;
    }
    return false;
}

namespace {

constexpr double kPercentTolerance = 0.01;
// Far enough above the subnormal singles (below 1.2E-38) that sums of amounts keep their digits.
constexpr double kSmallestExactAmount = 1e-30;

bool isFinitePositive(float value) { return std::isfinite(value) && value > 0.0f; }
bool isFiniteNonNegative(float value) { return std::isfinite(value) && value >= 0.0f; }

bool entryEmpty(const SolveResult &r, qsizetype k)
{
    return r.elements[k].isEmpty() && r.elementSlots[k] == 0 && r.atoms[k] == 0.0f && r.atomicPercent[k] == 0.0f;
}

double sumFromOne(const QList<float> &values)
{
    double sum = 0;
    for (qsizetype k = 1; k < values.size(); ++k)
        sum += values[k];
    return sum;
}

} // namespace

void requireElementBasis(const QelCnv::Engine &engine, const SolveResult &r)
{
    const qsizetype size = r.elements.size();
    require(size >= 2 && listsOfSize(r, size), "lists of equal length with at least one entry");
    require(entryEmpty(r, 0) && r.weightPercent[0] == 0.0f, "entry 0 stays empty");
    require(isFinitePositive(r.molarMass), "molar mass finite and positive");
    for (qsizetype k = 1; k < size; ++k) {
        const int slot = r.elementSlots[k];
        require(slot >= 1 && slot <= QelCnv::ElementData::kSlotCount, "element elementSlots within the table");
        require(k == 1 || slot > r.elementSlots[k - 1], "elements in ascending slot order, no repeats");
        require(r.elements[k] == partsOf(engine).elements.ElementSymbols[slot], "entry names the symbol of its slot");
        require(isFinitePositive(r.atoms[k]), "atom counts finite and positive");
        require(isFiniteNonNegative(r.atomicPercent[k]) && isFiniteNonNegative(r.weightPercent[k]),
                "percentages finite, not negative");
    }
    // The sums are formed in single precision: near the bottom of its range
    // (counts such as "H0.000...001") they keep too few digits to add up to 100.
    if (sumFromOne(r.atoms) < kSmallestExactAmount)
        return;
    require(std::fabs(sumFromOne(r.atomicPercent) - 100.0) <= kPercentTolerance, "atomic percentages sum to 100");
    require(std::fabs(sumFromOne(r.weightPercent) - 100.0) <= kPercentTolerance, "weight percentages sum to 100");
}

void requireOxideBasis(const SolveResult &oxide, const SolveResult &element)
{
    // The oxide basis parses and sums like the element basis; it only fails more (an oxide that cannot be converted).
    require(!element.error || oxide.error, "a formula the element basis fails also fails on the oxide basis");
    if (oxide.error)
        return;
    const qsizetype size = element.elements.size();
    require(listsOfSize(oxide, size), "oxide lists as long as the element lists");
    require(oxide.molarMass == element.molarMass, "oxide basis keeps the molar mass of the whole formula");
    require(entryEmpty(oxide, 0) && oxide.weightPercent[0] == 0.0f, "entry 0 stays empty");
    qsizetype k = 1;
    for (qsizetype e = 1; e < size; ++e) {
        if (element.elementSlots[e] == 8)
            continue; // oxygen drops out; the entries behind it move up
        require(oxide.atomicPercent[k] == 0.0f, "no atomic percentages on the oxide basis");
        if (oxide.elements[k].isEmpty()) {
            require(entryEmpty(oxide, k) && oxide.weightPercent[k] == element.weightPercent[e],
                    "an element without oxide keeps its weight percentage");
        } else {
            require(oxide.elementSlots[k] == element.elementSlots[e]
                        && oxide.elements[k].startsWith(element.elements[e]),
                    "an oxide stands for its element");
            require(oxide.atoms[k] == element.atoms[e] || oxide.atoms[k] == element.atoms[e] / 2,
                    "oxide units are the element's atoms over its atoms per oxide");
            // Rounded to 5 decimals: an oxide weighs more than its element.
            require(oxide.weightPercent[k] >= element.weightPercent[e] - 5e-6f, "an oxide outweighs its element");
        }
        ++k;
    }
    for (; k < size; ++k)
        require(entryEmpty(oxide, k) && oxide.weightPercent[k] == 0.0f, "entries behind the list stay empty");
}
