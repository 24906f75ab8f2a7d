#pragma once

#include <QelCnv/CellAmount.h>
#include <QelCnv/CellConversion.h>

namespace QelCnv {

/*!
 * What a cell below a limit, or not detected, becomes under the choice for
 * such cells: Zero makes both the number 0, Empty makes both no amount
 * (NotAnalysed), Half and Limit make "<x" the number x/2 or x and leave "not
 * detected" as it is (it gives no limit), Keep leaves both. Other cells are
 * returned as they are.
 * Example: "<0.01" under BelowLimit::Half -> Number 0.005.
 */
CellAmount underBelowLimit(const CellAmount &amount, BelowLimit choice);

} // namespace QelCnv
