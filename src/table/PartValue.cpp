#include "PartValue.h"

#include "BelowLimitChoice.h"

#include "../conversion/AmountText.h"

namespace QelCnv {

namespace {

using Kind = CellAmount::Kind;

// Whether the mark stands in the cell's text; a negative number read as a limit has a mark of its own.
bool markIsWritten(std::string_view mark, std::string_view text)
{
    return mark.data() >= text.data() && mark.data() + mark.size() <= text.data() + text.size();
}

PartValue part(Kind kind, double amount, std::string_view text, std::string_view mark, bool qualified)
{
    PartValue part;
    part.kind = kind;
    part.amount = amount;
    part.amountText = text;
    part.mark = mark;
    part.qualified = qualified;
    return part;
}

PartValue numberPart(double amount, std::string_view text, bool qualified)
{
    return part(Kind::Number, amount, text, {}, qualified);
}

} // namespace

PartValue PartValue::of(const CellAmount &amount, std::string_view cellText, BelowLimit policy,
                        std::string_view decimalMark, std::string &scratch)
{
    const std::string_view text = withoutBlanks(cellText);
    if (amount.kind == Kind::Number)
        return numberPart(amount.value, text, false);
    const CellAmount chosen = underBelowLimit(amount, policy);
    if (amount.qualified() && chosen.kind == Kind::NotAnalysed)
        return part(Kind::NotAnalysed, 0, {}, {}, true);
    if (chosen.kind == Kind::Number && policy == BelowLimit::Zero)
        return numberPart(0, "0", true);
    if (amount.kind == Kind::NotDetected)
        return part(Kind::NotDetected, 0, {}, amount.mark, true);

    std::string_view limitText = text.substr(amount.mark.size());
    if (!markIsWritten(amount.mark, text)) {
        scratch.clear();
        appendShortest(scratch, amount.value, decimalMark);
        limitText = scratch;
    }
    if (chosen.kind == Kind::Number && policy == BelowLimit::Half) {
        scratch.clear();
        appendShortest(scratch, chosen.value, decimalMark);
        return numberPart(chosen.value, scratch, true);
    }
    if (chosen.kind == Kind::Number) // the limit itself
        return numberPart(chosen.value, limitText, true);
    return part(amount.kind, amount.value, limitText, amount.mark, true);
}

bool PartValue::hasNumber() const
{
    return kind == Kind::Number || kind == Kind::BelowLimit || kind == Kind::AboveRange;
}

std::optional<PartValue> PartValue::sum(const PartValue &a, const PartValue &b)
{
    const bool below = a.kind == Kind::BelowLimit || b.kind == Kind::BelowLimit;
    const bool above = a.kind == Kind::AboveRange || b.kind == Kind::AboveRange;
    if (below && above)
        return std::nullopt;
    PartValue sum = a.kind == Kind::Number ? b : a; // the limit's mark, if either is one
    sum.value = a.value + b.value;
    sum.qualified = a.qualified || b.qualified;
    sum.amountText = {};
    sum.text = {};
    return sum;
}

void PartValue::appendText(std::string &out, bool withDigits, std::string_view decimalMark) const
{
    if (kind == Kind::NotAnalysed)
        return;
    out += mark;
    if (!hasNumber())
        return;
    if (withDigits)
        out += text;
    else
        appendShortest(out, float(value), decimalMark);
}

} // namespace QelCnv
