#pragma once

#include "core/text/spreadsheet_format.h"

#include <string>
#include <vector>

namespace zygora {

// A table as rows of cell texts, the header row first.
using TableCells = std::vector<std::vector<std::string>>;

// The cells as lines of text, each ended by a line feed, the cells separated by the format's
// separator. A cell holding the separator, a character of `alsoSplitAt`, a double quote or a
// line break is put in double quotes, with its quotes doubled.
std::string delimitedText(const TableCells &cells, const SpreadsheetFormat &format);

} // namespace zygora
