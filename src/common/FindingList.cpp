#include "FindingList.h"

#include <algorithm>
#include <limits>

namespace QelCnv {

namespace {

constexpr qsizetype kQuotedMaximum = 48;

int fieldRank(const QString &field)
{
    if (field == QLatin1String("inputValue"))
        return 1;
    if (field == QLatin1String("outputFormat"))
        return 2;
    if (field.isEmpty())
        return 3;
    return 0; // "formula", "inputFormat"
}

} // namespace

QString quoted(QStringView text)
{
    QString result(QLatin1Char('"'));
    if (text.size() <= kQuotedMaximum) {
        result += text;
    } else {
        const qsizetype half = kQuotedMaximum / 2;
        result += text.left(half);
        result += QChar(0x2026);
        result += text.right(half);
    }
    result += QLatin1Char('"');
    return result;
}

void sortFindings(QList<Finding> &findings)
{
    const auto key = [](const Finding &f) {
        const qsizetype position = f.wholeInput() ? std::numeric_limits<qsizetype>::max() : f.position;
        return std::tuple(fieldRank(f.field), position, f.isError() ? 0 : 1);
    };
    const auto before = [&key](const Finding &a, const Finding &b) { return key(a) < key(b); };
    // Most lists come in order already; sorting them anyway would move every finding.
    if (!std::is_sorted(findings.cbegin(), findings.cend(), before))
        std::stable_sort(findings.begin(), findings.end(), before);
}

bool hasError(const QList<Finding> &findings)
{
    return std::any_of(findings.cbegin(), findings.cend(), [](const Finding &f) { return f.isError(); });
}

} // namespace QelCnv
