#include "ElementData.h"

#include "PermanentText.h"

#include <QelCnv/Checked.h>
#include "StandardAtomicWeights.h"

#include <cmath>

namespace QelCnv {

namespace {

int upperIndex(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c.unicode() - 'A' : -1; }
int lowerIndex(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.unicode() - 'a' : -1; }

} // namespace

ElementData::ElementData() : ElementSymbols(kSlotListSize), AtomicWeights(kSlotListSize, 0.0f) {}

void ElementData::load(std::span<const ElementTableData::ElementRow> rows)
{
    // Each read stands alone: a failing entry keeps its empty value and loading goes on.
    for (const ElementTableData::ElementRow &row : rows) {
        const int slot = row.atomicNumber;
        if (slot < 1 || slot > kSlotCount)
            continue;
        ElementSymbols[slot] = permanentText(QStringView(row.symbol.data(), qsizetype(row.symbol.size())));
        try {
            AtomicWeights[slot] = Checked::toSingle(row.atomicWeight);
        } catch (const Error &) {
        }
        m_oxideStates[slot] = std::isnan(row.oxideState) ? 0.0 : row.oxideState;
    }
    m_tableWeights = AtomicWeights;
    useWeights(m_weightTable);
    resetOxides();
    rebuildIndex();
}

void ElementData::useWeights(WeightTable table)
{
    AtomicWeights = m_tableWeights;
    if (table == WeightTable::Standard2021) {
        for (const StandardAtomicWeights::Row &row : StandardAtomicWeights::k2021)
            AtomicWeights[row.atomicNumber] = Checked::toSingle(row.weight);
    }
    m_weightTable = table;
    ++m_tablesVersion;
}

double ElementData::oxideState(int slot) const { return slot >= 1 && slot <= kSlotCount ? m_oxideStates[slot] : 0.0; }

const OxideChoice &ElementData::oxide(int slot) const
{
    static const OxideChoice none;
    return slot >= 1 && slot <= kSlotCount ? m_oxides[slot] : none;
}

void ElementData::setOxide(int slot, const OxideChoice &choice)
{
    if (slot >= 1 && slot <= kSlotCount)
        m_oxides[slot] = choice;
    ++m_tablesVersion;
}

void ElementData::resetOxides()
{
    for (int slot = 1; slot <= kSlotCount; ++slot)
        m_oxides[slot] = slot == kOxygen ? OxideChoice{} : standardOxide(ElementSymbols[slot], m_oxideStates[slot]);
    ++m_tablesVersion;
}

void ElementData::rebuildIndex()
{
    m_shortSymbols = {};
    m_longSymbolSlots.clear();
    m_otherShortSlots.clear();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const QString &symbol = ElementSymbols[slot];
        if (symbol.isEmpty())
            continue;
        if (symbol.size() > 2) {
            m_longSymbolSlots.append(slot);
            continue;
        }
        const int first = upperIndex(symbol[0]);
        const int second = symbol.size() == 2 ? lowerIndex(symbol[1]) + 1 : 0;
        if (first < 0 || second < 0) {
            m_otherShortSlots.append(slot);
            continue;
        }
        qint16 &entry = m_shortSymbols[first][second];
        if (entry == 0)
            entry = qint16(slot);
    }
}

int ElementData::slotOfOneChar(QStringView text, qsizetype position) const
{
    if (position >= text.size())
        return 0;
    const int first = upperIndex(text[position]);
    int slot = first >= 0 ? m_shortSymbols[first][0] : 0;
    for (int other : m_otherShortSlots) {
        if ((slot == 0 || other < slot) && ElementSymbols[other].size() == 1
            && ElementSymbols[other][0] == text[position])
            slot = other;
    }
    return slot;
}

int ElementData::slotOfTwoChars(QStringView text, qsizetype position) const
{
    if (position + 1 >= text.size())
        return 0;
    const int first = upperIndex(text[position]);
    const int second = lowerIndex(text[position + 1]);
    int slot = first >= 0 && second >= 0 ? m_shortSymbols[first][second + 1] : 0;
    for (int other : m_otherShortSlots) {
        if ((slot == 0 || other < slot) && ElementSymbols[other] == text.mid(position, 2))
            slot = other;
    }
    return slot;
}

int ElementData::slotOf(QStringView text) const
{
    if (text.size() == 1)
        return slotOfOneChar(text, 0);
    if (text.size() == 2)
        return slotOfTwoChars(text, 0);
    for (int slot : m_longSymbolSlots) {
        if (ElementSymbols[slot] == text)
            return slot;
    }
    return 0;
}

} // namespace QelCnv
