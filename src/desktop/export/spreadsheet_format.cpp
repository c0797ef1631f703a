#include "desktop/export/spreadsheet_format.h"

namespace zygora {

SpreadsheetFormat clipboardFormat(const QLocale &locale) {
    return {QStringLiteral("\t"), locale.decimalPoint()};
}

SpreadsheetFormat csvFormat(const QLocale &locale) {
    if (locale.decimalPoint() == QStringLiteral(","))
        return {QStringLiteral(";"), QStringLiteral(",")};
    return {QStringLiteral(","), QStringLiteral(".")};
}

} // namespace zygora
