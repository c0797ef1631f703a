#pragma once

#include "core/text/delimited_text.h"

#include <QString>

class QPagedPaintDevice;

namespace zygora {

// A table as it goes on paper.
struct TablePrintout {
    QString title;
    QString caption;  // under the title of the first page, broken into lines as it needs
    TableCells cells; // the header row first
};

// Prints the table within the pages' print area on as many pages as it takes. Every page starts
// with the title and the header row; every row stands whole on one line, each value in a cell of
// its column's width. False when the pages cannot be painted on.
bool printTablePages(QPagedPaintDevice &pages, const TablePrintout &table);

} // namespace zygora
