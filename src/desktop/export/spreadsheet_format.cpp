#include "desktop/export/spreadsheet_format.h"

namespace zygora {

SpreadsheetFormat clipboardFormat(const QLocale &locale) {
    return {"\t", locale.decimalPoint().toStdString(), {}};
}

SpreadsheetFormat csvFormat(const QLocale &locale) {
    const std::string splitAt(csvImportSeparators);
    if (locale.decimalPoint() == QStringLiteral(","))
        return {";", ",", splitAt};
    return {",", ".", splitAt};
}

} // namespace zygora
