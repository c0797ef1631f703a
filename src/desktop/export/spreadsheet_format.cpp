#include "desktop/export/spreadsheet_format.h"

namespace zygora {

SpreadsheetFormat clipboardFormat(const QLocale &locale) {
    return {"\t", locale.decimalPoint().toStdString()};
}

SpreadsheetFormat csvFormat(const QLocale &locale) {
    if (locale.decimalPoint() == QStringLiteral(","))
        return {";", ","};
    return {",", "."};
}

} // namespace zygora
