#pragma once

#include "ElementTableData.h"
#include "OxideChoice.h"
#include "WeightTable.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <span>

namespace QelCnv {

/*!
 * The control's in-memory copy of the element table: symbol and atomic
 * weight by element slot (the atomic number, 1 to 106; slot 0 is empty), the
 * oxide state of each slot, and look-ups of symbols by their text. The
 * weights follow the chosen weight table, and the oxide each element is
 * reported as may be changed; both start as the element table says.
 */
class ElementData {
public:
    static constexpr int kSlotCount = ElementTableData::kElementCount;
    // The length of the slot lists: slot 0 holds no element.
    static constexpr int kSlotListSize = kSlotCount + 1;
    static constexpr int kOxygen = 8;
    static constexpr int kIron = 26;

    ElementData();

    // Loads symbols, weights and oxide states from rows of an element table,
    // the compiled-in one unless others are given: each row fills the slot of
    // its atomic number; rows outside slots 1 to 106 are skipped.
    void load(std::span<const ElementTableData::ElementRow> rows = ElementTableData::kElements);

    QList<QString> ElementSymbols; // kSlotListSize entries: indices 0 to kSlotCount
    QList<float> AtomicWeights;    // as ElementSymbols, from the chosen weight table

    // Switches AtomicWeights to a weight table; elements the table has no
    // weight for keep the element table's.
    void useWeights(WeightTable table);
    WeightTable weightTable() const { return m_weightTable; }

    // The oxide state of a slot (column 5); 0 for a text cell or an unknown slot.
    double oxideState(int slot) const;

    // The oxide a slot is reported as on the oxide basis; none for an unknown slot.
    const OxideChoice &oxide(int slot) const;
    void setOxide(int slot, const OxideChoice &choice);
    // Every element back to its standard oxide (column 5).
    void resetOxides();

    // Changes with every change of weights or oxides: what is worked out from
    // them is worked out again when it differs.
    quint64 tablesVersion() const { return m_tablesVersion; }

    // The slot whose symbol is exactly `text`; 0 when none.
    // Example: "Fe" -> 26, "Unq" -> 104, "FE" -> 0.
    int slotOf(QStringView text) const;
    // The lowest slot with a symbol of exactly one / two characters equal to the
    // text at `position`; 0 when none (also when the text is too short).
    int slotOfOneChar(QStringView text, qsizetype position) const;
    int slotOfTwoChars(QStringView text, qsizetype position) const;
    // slotOf() for a symbol of an ASCII capital (`first`, 'A' to 'Z') and at
    // most one ASCII small letter (`second`, 'a' to 'z', or 0 for none).
    int slotOfAscii(char16_t first, char16_t second) const
    {
        if (!m_otherShortSlots.isEmpty()) {
            const char16_t symbol[2] = {first, second};
            return second ? slotOfTwoChars(QStringView(symbol, 2), 0) : slotOfOneChar(QStringView(symbol, 1), 0);
        }
        return m_shortSymbols[first - u'A'][second ? second - u'a' + 1 : 0];
    }
    // The slot of the symbol text[begin, end), which starts with an ASCII capital.
    int slotOfSymbol(QStringView text, qsizetype begin, qsizetype end) const
    {
        if (end - begin == 1)
            return slotOfAscii(text[begin].unicode(), 0);
        if (end - begin == 2 && text[begin + 1].unicode() < 0x80)
            return slotOfAscii(text[begin].unicode(), text[begin + 1].unicode());
        return slotOf(text.sliced(begin, end - begin));
    }
    // Slots whose symbol has three or more characters, ascending.
    const QList<int> &longSymbolSlots() const { return m_longSymbolSlots; }

private:
    void rebuildIndex();

    std::array<double, kSlotListSize> m_oxideStates{};
    std::array<OxideChoice, kSlotListSize> m_oxides;
    QList<float> m_tableWeights; // the element table's weights, for switching back
    WeightTable m_weightTable = WeightTable::BuiltIn;
    quint64 m_tablesVersion = 0;
    // Slot by letters of a one- or two-letter ASCII symbol: [first A-Z][0, or second a-z + 1].
    std::array<std::array<qint16, 27>, 26> m_shortSymbols{};
    QList<int> m_longSymbolSlots;
    QList<int> m_otherShortSlots; // one/two-character symbols outside the ASCII pattern
};

} // namespace QelCnv
