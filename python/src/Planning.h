#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QelCnv::Python {

// Each target label's source column among the column names, by the
// command-line tool's rule: `source` when given, else the first label column
// whose formula shares an element other than oxygen with the target and
// converts to it, under the atomic weights `weights`. Pairs of (target label,
// 0-based column); a ValueError with the tool's or the engine's message where
// a label is wrong, a target has no source or the weights are refused.
std::vector<std::pair<std::string, long>> planColumns(const std::vector<std::string> &columns,
                                                      const std::vector<std::string> &targets,
                                                      const std::optional<std::string> &source,
                                                      const std::string &weights);

// The label's "/"-format ("Fe2O3 %" -> "Fe2O3/%"), nothing for a text that is no label.
std::optional<std::string> labelFormat(const std::string &text);

} // namespace QelCnv::Python
