// The engine's choice of atomic weights and of the oxide of each element.
#include "EngineParts.h"

#include "../common/FindingList.h"
#include "../formula/OxideReading.h"

#include <utility>

namespace QelCnv {

namespace {

// The slot of an element symbol; 0 when the table has no such symbol.
int slotOfSymbol(const ElementData &elements, const QString &symbol)
{
    return symbol.isEmpty() ? 0 : elements.slotOf(symbol);
}

int knownSlot(const ElementData &elements, const QString &symbol)
{
    const int slot = slotOfSymbol(elements, symbol);
    if (slot == 0)
        throw Error(Error::Code::InvalidArgument,
                    QStringLiteral("%1 is not an element symbol.").arg(quotedHead(symbol)));
    return slot;
}

} // namespace

QString Engine::AtomicWeightTable() const
{
    const auto entry = d->enter();
    return weightTableName(d->elements.weightTable());
}

void Engine::setAtomicWeightTable(const QString &name)
{
    const auto entry = d->enter();
    const std::optional<WeightTable> table = weightTableNamed(name);
    if (!table)
        throw Error(
            Error::Code::InvalidArgument,
            QStringLiteral("%1 is not an atomic weight table: use \"built-in\" or \"2021\".").arg(quotedHead(name)));
    d->elements.useWeights(*table);
}

void Engine::SetOxide(const QString &symbol, const QString &oxideFormula)
{
    const auto entry = d->enter();
    const int slot = knownSlot(d->elements, symbol);
    d->elements.setOxide(slot, readOxideChoice(d->solver, d->elements, slot, oxideFormula));
}

QString Engine::Oxide(const QString &symbol) const
{
    const auto entry = d->enter();
    const int slot = slotOfSymbol(d->elements, symbol);
    if (slot == 0)
        throw Error(Error::Code::SubscriptOutOfRange,
                    QStringLiteral("%1 is not an element symbol.").arg(quotedHead(symbol)));
    return d->elements.oxide(slot).formula;
}

void Engine::ResetOxides()
{
    const auto entry = d->enter();
    d->elements.resetOxides();
}

QVariantMap Engine::Oxides() const
{
    const auto entry = d->enter();
    QVariantMap oxides;
    for (int slot = 1; slot <= ElementData::kSlotCount; ++slot) {
        if (const OxideChoice &choice = d->elements.oxide(slot); choice.exists())
            oxides.insert(d->elements.ElementSymbols[slot], choice.formula);
    }
    return oxides;
}

void Engine::setOxides(const QVariantMap &oxides)
{
    const auto entry = d->enter();
    QList<std::pair<int, OxideChoice>> choices;
    for (auto entry = oxides.cbegin(); entry != oxides.cend(); ++entry) {
        const int slot = knownSlot(d->elements, entry.key());
        if (entry.value().typeId() != QMetaType::QString)
            throw Error(
                Error::Code::InvalidArgument,
                QStringLiteral("The oxide of %1 must be given as a formula text.").arg(quotedHead(entry.key())));
        choices.append({slot, readOxideChoice(d->solver, d->elements, slot, entry.value().toString())});
    }
    for (const auto &[slot, choice] : std::as_const(choices))
        d->elements.setOxide(slot, choice);
}

} // namespace QelCnv
