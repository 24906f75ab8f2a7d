#include "SheetPrinter.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace QelCnv {

namespace {

constexpr int kPointSize = 10;

struct TableMetrics {
    QList<int> columnWidths; // index 0 is the range's first column
    int rowHeight = 0;
    int padding = 0;
};

// One page's share of the table: columns first..last (indices into the widths).
struct ColumnBand {
    qsizetype first = 0;
    qsizetype last = 0;
};

bool isNumber(const GridModel &grid, int row, int column)
{
    return grid.cellValue(row, column).typeId() == QMetaType::Double;
}

TableMetrics measure(const QFontMetrics &metrics, const GridModel &grid, const GridRange &range)
{
    TableMetrics table;
    table.padding = metrics.averageCharWidth() / 2 + 1;
    table.rowHeight = metrics.height() + table.padding;
    for (int column = range.col1; column <= range.col2; ++column) {
        int width = metrics.averageCharWidth() * 4;
        for (int row = range.row1; row <= range.row2; ++row)
            width = std::max(width, metrics.horizontalAdvance(grid.GridCellText(row, column)));
        table.columnWidths.append(width + 2 * table.padding);
    }
    return table;
}

// Runs of columns that fit the page width; a column wider than the page stands alone.
QList<ColumnBand> columnBands(const QList<int> &widths, int pageWidth)
{
    QList<ColumnBand> bands;
    int used = 0;
    for (qsizetype k = 0; k < widths.size(); ++k) {
        if (bands.isEmpty() || used + widths[k] > pageWidth) {
            bands.append({k, k});
            used = 0;
        }
        bands.last().last = k;
        used += widths[k];
    }
    return bands;
}

class TablePrinter {
public:
    TablePrinter(QPrinter &printer, QPainter &painter, const GridModel &grid, const GridRange &range,
                 const PrintTexts &texts)
        : m_printer(printer), m_painter(painter), m_grid(grid), m_range(range), m_texts(texts),
          m_table(measure(painter.fontMetrics(), grid, range)),
          m_page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size())
    {
    }

    void print()
    {
        bool firstPage = true;
        for (const ColumnBand &band : columnBands(m_table.columnWidths, m_page.width())) {
            for (int row = m_range.row1; row <= m_range.row2; firstPage = false) {
                if (!firstPage)
                    m_printer.newPage();
                row = printPage(band, row, firstPage);
            }
        }
    }

private:
    // Prints rows from `row` on as far as the page takes them; gives the next row to print.
    int printPage(const ColumnBand &band, int row, bool firstPage)
    {
        const int lineHeight = m_table.rowHeight;
        drawLine(m_texts.header, m_page.top(), Qt::AlignHCenter);
        drawLine(m_texts.footer, m_page.bottom() - lineHeight, Qt::AlignHCenter);
        int y = m_page.top() + 2 * lineHeight;
        if (firstPage && !m_texts.title.isEmpty()) {
            drawLine(m_texts.title, y, Qt::AlignLeft);
            y += 2 * lineHeight;
        }
        const int bottom = m_page.bottom() - 2 * lineHeight;
        do {
            drawRow(band, row, y);
            y += lineHeight;
            ++row;
        } while (row <= m_range.row2 && y + lineHeight <= bottom);
        return row;
    }

    void drawLine(const QString &text, int y, Qt::Alignment alignment)
    {
        if (!text.isEmpty())
            m_painter.drawText(QRect(m_page.left(), y, m_page.width(), m_table.rowHeight),
                               int(alignment | Qt::AlignVCenter), text);
    }

    void drawRow(const ColumnBand &band, int row, int y)
    {
        int x = m_page.left();
        for (qsizetype k = band.first; k <= band.last; ++k) {
            const int column = m_range.col1 + int(k);
            const QRect cell(x, y, m_table.columnWidths[k], m_table.rowHeight);
            m_painter.drawRect(cell);
            const Qt::Alignment alignment = isNumber(m_grid, row, column) ? Qt::AlignRight : Qt::AlignLeft;
            m_painter.drawText(cell.adjusted(m_table.padding, 0, -m_table.padding, 0),
                               int(alignment | Qt::AlignVCenter), m_grid.GridCellText(row, column));
            x += cell.width();
        }
    }

    QPrinter &m_printer;
    QPainter &m_painter;
    const GridModel &m_grid;
    const GridRange m_range;
    const PrintTexts &m_texts;
    const TableMetrics m_table;
    const QRect m_page;
};

} // namespace

void printGridRange(QPrinter &printer, const GridModel &grid, const GridRange &range, const PrintTexts &texts)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QFont font = painter.font();
    font.setPointSize(kPointSize);
    painter.setFont(font);
    TablePrinter(printer, painter, grid, range, texts).print();
    painter.end();
}

} // namespace QelCnv
