#include "AnalysisWriter.h"

#include "DelimitedAnalysisWriter.h"
#include "JsonlAnalysisWriter.h"

namespace QelCnv::Cli {

std::unique_ptr<AnalysisWriter> makeAnalysisWriter(AnalysisFormat format, bool oxides)
{
    switch (format) {
    case AnalysisFormat::Csv: return std::make_unique<DelimitedAnalysisWriter>(',', oxides);
    case AnalysisFormat::Tsv: return std::make_unique<DelimitedAnalysisWriter>('\t', oxides);
    case AnalysisFormat::Jsonl: return std::make_unique<JsonlAnalysisWriter>(oxides);
    }
    return nullptr;
}

} // namespace QelCnv::Cli
