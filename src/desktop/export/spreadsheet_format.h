#pragma once

#include "core/text/spreadsheet_format.h"

#include <QLocale>

namespace zygora {

// For the clipboard: cells separated by tabs, the locale's decimal sign. Spreadsheets split
// pasted text at tabs only, so nothing needs quotes.
SpreadsheetFormat clipboardFormat(const QLocale &locale);

// For a CSV file: ";" and a decimal comma where the locale writes a decimal comma (as German
// does), "," and a decimal point otherwise. A field holding a comma, such as "0,25", is quoted,
// so that an import that splits at commas too reads it as one number.
SpreadsheetFormat csvFormat(const QLocale &locale);

} // namespace zygora
