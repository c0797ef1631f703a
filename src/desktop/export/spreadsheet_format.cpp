/*
 * Hands the locale's decimal sign to the core functions of the same names; a German locale gives
 * ",".
 */
#include "desktop/export/spreadsheet_format.h"

namespace zygora {

SpreadsheetFormat clipboardFormat(const QLocale &locale) {
    return clipboardFormat(locale.decimalPoint().toStdString());
}

SpreadsheetFormat csvFormat(const QLocale &locale) {
    return csvFormat(locale.decimalPoint().toStdString());
}

} // namespace zygora
