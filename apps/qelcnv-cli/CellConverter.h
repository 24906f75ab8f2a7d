#pragma once

#include "ConversionPlan.h"
#include "TableChoice.h"

#include <QelCnv/Engine.h>

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QelCnv::Cli {

/*!
 * Converts cell texts of source columns into their targets, with an engine
 * of its own (one per thread) that computes with the run's tables. Without
 * digits a cell is its amount times the engine's factor, computed once per
 * target, rounded to single precision and written in its shortest round-trip
 * form; with digits it is what Convert2 answers for the cell text under the
 * default locale.
 */
class CellConverter {
public:
    CellConverter(const std::vector<ColumnConversion> &plan, const TableChoice &tables, std::optional<qint16> digits,
                  std::string decimalMark);

    // Appends the converted text of `cell` for target `target` to `out`; false when it cannot be converted.
    bool convert(size_t target, std::string_view cell, std::string &out);
    // Why `cell` cannot be converted for target `target`, as the engine's check tells it.
    QString failure(size_t target, std::string_view cell);

private:
    bool convertByFactor(size_t target, double amount, std::string &out) const;
    bool convertByEngine(size_t target, double amount, std::string_view cell, std::string &out);

    Engine m_engine;
    std::vector<QString> m_sourceFormats;
    std::vector<QString> m_targetFormats;
    std::vector<float> m_factors;
    std::optional<qint16> m_digits;
    std::string m_decimalMark;
    QString m_converted; // reused by Convert2
};

} // namespace QelCnv::Cli
