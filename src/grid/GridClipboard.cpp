#include "GridClipboard.h"

#include <algorithm>

namespace QelCnv {

namespace {

QString quotedWhereNeeded(const QString &text)
{
    static const QString kSpecial = QStringLiteral("\t\r\n\"");
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return kSpecial.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString rangeAsTabSeparated(const GridModel &grid, const GridRange &range)
{
    QString text;
    for (int row = range.row1; row <= range.row2; ++row) {
        for (int column = range.col1; column <= range.col2; ++column) {
            if (column > range.col1)
                text += QLatin1Char('\t');
            text += quotedWhereNeeded(grid.GridCellText(row, column));
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

QString rangeAsHtmlTable(const GridModel &grid, const GridRange &range)
{
    QString html = QStringLiteral("<table>");
    for (int row = range.row1; row <= range.row2; ++row) {
        html += QLatin1String("<tr>");
        for (int column = range.col1; column <= range.col2; ++column)
            html += QLatin1String("<td>") + grid.GridCellText(row, column).toHtmlEscaped() + QLatin1String("</td>");
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    return html;
}

std::unique_ptr<QMimeData> rangeMimeData(const GridModel &grid, const GridRange &range)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(rangeAsTabSeparated(grid, range));
    data->setHtml(rangeAsHtmlTable(grid, range));
    return data;
}

} // namespace QelCnv
