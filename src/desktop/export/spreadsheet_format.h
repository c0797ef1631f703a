#pragma once

#include "core/text/spreadsheet_format.h"

#include <QLocale>

namespace zygora {

// The core's clipboard and CSV formats for the locale's decimal sign.
SpreadsheetFormat clipboardFormat(const QLocale &locale);
SpreadsheetFormat csvFormat(const QLocale &locale);

} // namespace zygora
