#include "BelowLimitChoice.h"

namespace QelCnv {

CellAmount underBelowLimit(const CellAmount &amount, BelowLimit choice)
{
    using Kind = CellAmount::Kind;
    const bool below = amount.kind == Kind::BelowLimit;
    if (!below && amount.kind != Kind::NotDetected)
        return amount;
    CellAmount chosen = amount;
    switch (choice) {
    case BelowLimit::Keep: return amount;
    case BelowLimit::Zero: chosen = {Kind::Number, 0, {}}; break;
    case BelowLimit::Empty: chosen = {Kind::NotAnalysed, 0, {}}; break;
    case BelowLimit::Half:
        if (below)
            chosen = {Kind::Number, amount.value / 2, {}};
        break;
    case BelowLimit::Limit:
        if (below)
            chosen = {Kind::Number, amount.value, {}};
        break;
    }
    return chosen;
}

QString belowLimitRule(BelowLimit choice)
{
    switch (choice) {
    case BelowLimit::Keep: return QStringLiteral("\"<x\" and \"n.d.\" as written");
    case BelowLimit::Half: return QStringLiteral("\"<x\" as x/2, \"n.d.\" as written");
    case BelowLimit::Zero: return QStringLiteral("\"<x\" and \"n.d.\" as 0");
    case BelowLimit::Limit: return QStringLiteral("\"<x\" as x, \"n.d.\" as written");
    case BelowLimit::Empty: return QStringLiteral("\"<x\" and \"n.d.\" as empty cells");
    }
    return {};
}

} // namespace QelCnv
