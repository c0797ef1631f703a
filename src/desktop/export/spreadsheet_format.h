#pragma once

#include "core/text/spreadsheet_format.h"

#include <QLocale>

namespace zygora {

// For the clipboard: cells separated by tabs, the locale's decimal sign. Spreadsheets split
// pasted text at tabs only, so nothing needs quotes.
SpreadsheetFormat clipboardFormat(const QLocale &locale);

// For a CSV file, by the locale's decimal sign (csvFormatFor).
SpreadsheetFormat csvFormat(const QLocale &locale);

} // namespace zygora
