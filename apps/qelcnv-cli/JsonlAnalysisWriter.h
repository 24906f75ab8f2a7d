#pragma once

#include "AnalysisWriter.h"

#include <QString>

namespace QelCnv::Cli {

/*!
 * One JSON object per formula and line: {"formula": …, "molar_mass": …,
 * "elements": [{"symbol": …, "atoms": …, "atomic_percent": …,
 * "weight_percent": …}, …], "findings": [{"severity": "error"|"warning",
 * "code": …, "position": …, "length": …, "message": …}, …]}, each element with
 * "oxide" and "oxide_weight_percent" on the oxide basis.
 */
class JsonlAnalysisWriter : public AnalysisWriter {
public:
    explicit JsonlAnalysisWriter(bool oxides) : m_oxides(oxides) {}

    void appendHeader(std::string &) const override {}
    void append(const Composition &composition, std::string &out) const override;

private:
    void appendElement(const Composition::Element &element, std::string &out) const;
    static void appendFinding(const Finding &finding, std::string &out);

    bool m_oxides;
};

// Appends `text` as a JSON string, quotes included.
void appendJsonString(std::string &out, const QString &text);

} // namespace QelCnv::Cli
