/*
 * Prints a table of text cells on as many pages as it needs. printTablePages starts a painter on
 * the pages and hands both to a TablePainter, whose paint() does the whole job in one call. That
 * measures the columns over the entire table first, so that they are equally wide on every page,
 * then settles one scale, then fills page after page. The widths, row height and padding it stores
 * are read by the heading and row steps, so measuring has to come before any drawing.
 */
#include "desktop/export/table_printout.h"

#include "desktop/export/print_dialogs.h"
#include "desktop/widgets/qt_text.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zygora {

namespace {

QFont printFont(qreal points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The columns as wide as their widest value, header included, with room on either side.
std::vector<qreal> columnWidths(const TableCells &cells, const QFontMetricsF &header,
                                const QFontMetricsF &body, qreal padding) {
    std::vector<qreal> widths;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        const QFontMetricsF &metrics = row == 0 ? header : body;
        // Rows may differ in length: the list grows to the longest one and never shrinks, new
        // columns starting at 0, so paintRow finds a width for each cell. A widest value of 100
        // with a padding of 10 gives a column of 120.
        widths.resize(std::max(widths.size(), cells[row].size()));
        for (std::size_t column = 0; column < cells[row].size(); ++column)
            widths[column] = std::max(
                widths[column], metrics.horizontalAdvance(qText(cells[row][column])) + 2 * padding);
    }
    return widths;
}

// Paints the table page by page.
class TablePainter {
public:
    TablePainter(QPainter &painter, QPagedPaintDevice &pages, const TablePrintout &table)
        : painter_(painter), pages_(pages), table_(table), title_(printFont(14, true)),
          header_(printFont(10, true)), body_(printFont(10, false)) {}

    bool paint() {
        // Measured for the pages, not the screen, since the same point size takes a different
        // number of units on each device.
        const QFontMetricsF titleMetrics(title_, &pages_);
        const QFontMetricsF headerMetrics(header_, &pages_);
        const QFontMetricsF bodyMetrics(body_, &pages_);
        const qreal padding = bodyMetrics.height() / 3;
        widths_ = columnWidths(table_.cells, headerMetrics, bodyMetrics, padding);
        rowHeight_ = bodyMetrics.height() + padding;
        padding_ = padding;

        // A table wider than the page is printed smaller, never broken.
        QRectF area = printArea(pages_);
        qreal tableWidth = 0;
        for (const qreal width : widths_)
            tableWidth += width;
        // An area 1000 wide and a table 1250 wide give 0.8; divided by that, the area below is
        // 1250 wide, so the later steps work in unscaled units. A narrower table keeps the scale
        // 1.
        const qreal scale = std::min<qreal>(1, area.width() / tableWidth);
        painter_.translate(area.topLeft());
        painter_.scale(scale, scale);
        area = QRectF(0, 0, area.width() / scale, area.height() / scale);

        std::size_t next = 1; // the next row after the header row
        for (bool firstPage = true;; firstPage = false) {
            // The painter's begin() has already opened the first page, so only the later ones are
            // requested here.
            if (!firstPage && !pages_.newPage())
                return false;
            qreal top = paintHeading(area, titleMetrics, firstPage);
            paintRow(table_.cells.front(), top, header_);
            top += rowHeight_;
            // Every page takes at least one row, however little room it has.
            for (bool empty = true;
                 next < table_.cells.size() && (empty || top + rowHeight_ <= area.bottom());
                 empty = false) {
                paintRow(table_.cells[next++], top, body_);
                top += rowHeight_;
            }
            // Tested after the rows are painted, so a lone header row still gets its page and no
            // blank page follows the last row.
            if (next == table_.cells.size())
                return true;
        }
    }

private:
    // The title, and on the first page the caption; where the table begins below them.
    qreal paintHeading(const QRectF &area, const QFontMetricsF &titleMetrics, bool first) {
        painter_.setFont(title_);
        painter_.drawText(QRectF(0, 0, area.width(), titleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignTop, table_.title);
        qreal top = titleMetrics.height() + padding_;
        if (first && !table_.caption.isEmpty()) {
            painter_.setFont(body_);
            QRectF used;
            painter_.drawText(QRectF(0, top, area.width(), area.height() - top),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, table_.caption,
                              &used);
            // The height the wrapped caption really took. With a title 40 high, a padding of 10
            // and a caption 60 high, the table begins at 130; without a caption, at 60.
            top += used.height() + padding_;
        }
        return top + padding_;
    }

    void paintRow(const std::vector<std::string> &cells, qreal top, const QFont &font) {
        painter_.setFont(font);
        qreal left = 0;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const QRectF cell(left, top, widths_[column], rowHeight_);
            painter_.drawRect(cell);
            painter_.drawText(cell.adjusted(padding_, 0, -padding_, 0),
                              Qt::AlignRight | Qt::AlignVCenter, qText(cells[column]));
            left += widths_[column];
        }
    }

    QPainter &painter_;
    QPagedPaintDevice &pages_;
    const TablePrintout &table_;
    QFont title_, header_, body_;
    std::vector<qreal> widths_;
    qreal rowHeight_ = 0;
    qreal padding_ = 0;
};

} // namespace

bool printTablePages(QPagedPaintDevice &pages, const TablePrintout &table) {
    // paint() takes the first row as the header unchecked, so there must be one.
    if (table.cells.empty())
        return false;
    QPainter painter;
    if (!painter.begin(&pages))
        return false;
    const bool painted = TablePainter(painter, pages, table).paint();
    // end() stands first so that it runs even when a page failed.
    return painter.end() && painted;
}

} // namespace zygora
