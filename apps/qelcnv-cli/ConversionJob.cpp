#include "ConversionJob.h"

#include <algorithm>

namespace QelCnv::Cli {

void ConversionJob::indexSources()
{
    sourceColumns.clear();
    sourceOfTarget.clear();
    for (const ColumnConversion &conversion : plan) {
        auto at = std::find(sourceColumns.begin(), sourceColumns.end(), conversion.sourceColumn);
        if (at == sourceColumns.end())
            at = sourceColumns.insert(sourceColumns.end(), conversion.sourceColumn);
        sourceOfTarget.push_back(size_t(at - sourceColumns.begin()));
    }
}

} // namespace QelCnv::Cli
