#pragma once

#include "AnalysisWriter.h"

namespace QelCnv::Cli {

/*!
 * One row per formula and element: formula, molar_mass, element, atoms,
 * atomic_percent, weight_percent (and oxide, oxide_weight_percent). A formula
 * that cannot be solved gets one row with empty element fields.
 */
class DelimitedAnalysisWriter : public AnalysisWriter {
public:
    DelimitedAnalysisWriter(char delimiter, bool oxides) : m_delimiter(delimiter), m_oxides(oxides) {}

    void appendHeader(std::string &out) const override;
    void append(const Composition &composition, std::string &out) const override;

private:
    void appendElement(const Composition::Element &element, std::string &out) const;
    void appendNumber(float value, std::string &out) const;

    char m_delimiter;
    bool m_oxides;
};

} // namespace QelCnv::Cli
