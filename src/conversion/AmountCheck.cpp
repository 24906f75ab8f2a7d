#include "AmountCheck.h"

#include "UnitTable.h"

#include "../common/FindingList.h"
#include "../common/NumberText.h"

#include <QelCnv/Error.h>
#include <QelCnv/FindingCodes.h>

#include <optional>

namespace QelCnv {

namespace {

constexpr double kWholeInPercent = 100.0;

std::optional<double> amountOf(const QString &text)
{
    try {
        return NumberText::parse(text);
    } catch (const Error &) {
        return std::nullopt; // too large a number: an error of its own
    }
}

Finding warning(const char *code, const QString &value, const QString &message)
{
    return {Finding::Severity::Warning, QLatin1String(code), 0, value.size(), message, QStringLiteral("inputValue")};
}

} // namespace

QList<Finding> amountWarnings(const QString &inputValue, QStringView unit, const UnitTable &units)
{
    const std::optional<double> amount = amountOf(inputValue);
    if (!amount)
        return {};
    if (*amount < 0)
        return {
            warning(FindingCode::NegativeAmount, inputValue,
                    QStringLiteral("%1 is a negative amount; it is converted as it stands.").arg(quoted(inputValue)))};
    const int unitIndex = units.indexOf(unit);
    if (*amount / units.factor(unitIndex) > kWholeInPercent)
        return {warning(FindingCode::AboveHundredPercent, inputValue,
                        QStringLiteral("%1 %2 is more than 100 %; it is converted as it stands.")
                            .arg(quoted(inputValue), units.UnitNames[unitIndex]))};
    return {};
}

} // namespace QelCnv
