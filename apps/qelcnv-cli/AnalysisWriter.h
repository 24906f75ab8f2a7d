#pragma once

#include <QelCnv/Composition.h>

#include <memory>
#include <string>

namespace QelCnv::Cli {

enum class AnalysisFormat { Csv, Tsv, Jsonl };

// Writes compositions as text: numbers in their shortest round-trip form with ".", whatever the locale.
class AnalysisWriter {
public:
    virtual ~AnalysisWriter() = default;
    // What goes before the first composition (a header row, or nothing).
    virtual void appendHeader(std::string &out) const = 0;
    virtual void append(const Composition &composition, std::string &out) const = 0;
};

// Delimited rows, one per formula and element, or one JSON object per formula;
// with `oxides` each element's oxide and its weight percentage too.
std::unique_ptr<AnalysisWriter> makeAnalysisWriter(AnalysisFormat format, bool oxides);

} // namespace QelCnv::Cli
