#pragma once

#include <QString>

#include <optional>

namespace QelCnv {

// The atomic weights the engine computes with: the element table's own
// (the default) or the standard atomic weights of 2021.
enum class WeightTable { BuiltIn, Standard2021 };

// "built-in" or "2021".
QString weightTableName(WeightTable table);
// The table of that exact name; nothing for any other text.
std::optional<WeightTable> weightTableNamed(const QString &name);

} // namespace QelCnv
