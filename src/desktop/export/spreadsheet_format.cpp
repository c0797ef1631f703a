#include "desktop/export/spreadsheet_format.h"

namespace zygora {

SpreadsheetFormat clipboardFormat(const QLocale &locale) {
    return {"\t", locale.decimalPoint().toStdString(), {}};
}

SpreadsheetFormat csvFormat(const QLocale &locale) {
    return csvFormatFor(locale.decimalPoint().toStdString());
}

} // namespace zygora
