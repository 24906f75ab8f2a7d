#include "DelimitedAnalysisWriter.h"

#include <QelCnv/ShortestText.h>
#include "CsvCell.h"

namespace QelCnv::Cli {

void DelimitedAnalysisWriter::appendHeader(std::string &out) const
{
    const char *columns[] = {"formula",        "molar_mass",     "element", "atoms",
                             "atomic_percent", "weight_percent", "oxide",   "oxide_weight_percent"};
    const size_t count = m_oxides ? 8 : 6;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += m_delimiter;
        out += columns[i];
    }
    out += '\n';
}

void DelimitedAnalysisWriter::appendNumber(float value, std::string &out) const
{
    out += m_delimiter;
    appendShortest(out, value, ".");
}

void DelimitedAnalysisWriter::appendElement(const Composition::Element &element, std::string &out) const
{
    out += m_delimiter;
    appendCell(out, element.symbol.toStdString(), m_delimiter);
    appendNumber(element.atoms, out);
    appendNumber(element.atomicPercent, out);
    appendNumber(element.weightPercent, out);
    if (m_oxides) {
        out += m_delimiter;
        appendCell(out, element.oxide.toStdString(), m_delimiter);
        appendNumber(element.oxideWeightPercent, out);
    }
}

void DelimitedAnalysisWriter::append(const Composition &composition, std::string &out) const
{
    const std::string formula = composition.formula.toStdString();
    const auto startRow = [&] {
        appendCell(out, formula, m_delimiter);
        appendNumber(composition.molarMass, out);
    };
    if (!composition.solved()) {
        startRow();
        out.append(m_oxides ? 6 : 4, m_delimiter);
        out += '\n';
        return;
    }
    for (const Composition::Element &element : composition.elements) {
        startRow();
        appendElement(element, out);
        out += '\n';
    }
}

} // namespace QelCnv::Cli
