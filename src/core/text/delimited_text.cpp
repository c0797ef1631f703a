/*
 * Writes a table as delimited text, row by row, and quotes just the cells that need it.
 */
#include "core/text/delimited_text.h"

#include <string_view>

namespace zygora {

namespace {

bool needsQuotes(std::string_view cell, const SpreadsheetFormat &format) {
    // An empty separator is ruled out first: find would report it in every cell, and all of them
    // would be quoted.
    const std::string_view separator = format.separator;
    return (!separator.empty() && cell.find(separator) != std::string_view::npos) ||
           cell.find_first_of(format.alsoSplitAt + "\"\r\n") != std::string_view::npos;
}

std::string quoted(std::string_view cell) {
    std::string text = "\"";
    for (const char c : cell) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + '"';
}

} // namespace

std::string delimitedText(const TableCells &cells, const SpreadsheetFormat &format) {
    std::string text;
    for (const std::vector<std::string> &row : cells) {
        // Empty before a row's first cell and the separator from then on, so no line begins with
        // an extra separator.
        std::string_view gap;
        for (const std::string &cell : row) {
            text += gap;
            text += needsQuotes(cell, format) ? quoted(cell) : cell;
            gap = format.separator;
        }
        text += '\n';
    }
    return text;
}

} // namespace zygora
