#pragma once

#include "core/text/spreadsheet_format.h"

#include <QLocale>

namespace zygora {

// For the clipboard: cells separated by tabs, the locale's decimal sign.
SpreadsheetFormat clipboardFormat(const QLocale &locale);

// For a CSV file: ";" and a decimal comma where the locale writes a decimal comma (as German
// does), "," and a decimal point otherwise.
SpreadsheetFormat csvFormat(const QLocale &locale);

} // namespace zygora
