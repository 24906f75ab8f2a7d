#pragma once

#include "GridModel.h"
#include "GridRange.h"

#include <QMimeData>
#include <QString>

#include <memory>

namespace QelCnv {

// The shown texts of a range as tab-separated rows, each ended by CR LF. A
// text holding a tab, CR, LF or '"' is put in quotes with its quotes doubled:
// a"b -> "a""b".
QString rangeAsTabSeparated(const GridModel &grid, const GridRange &range);

// The shown texts of a range as an HTML table, with &, <, > and " escaped.
QString rangeAsHtmlTable(const GridModel &grid, const GridRange &range);

// Both forms, as spreadsheets take them from the clipboard (text/plain and text/html).
std::unique_ptr<QMimeData> rangeMimeData(const GridModel &grid, const GridRange &range);

} // namespace QelCnv
