/*
 * Chooses separator, decimal sign and further split characters from the reader's decimal sign, for
 * pasted text and for CSV files.
 */
#include "core/text/spreadsheet_format.h"

namespace zygora {

SpreadsheetFormat clipboardFormat(std::string_view decimalSign) {
    if (decimalSign.empty())
        return {"\t", ".", {}};
    return {"\t", std::string(decimalSign), {}};
}

SpreadsheetFormat csvFormat(std::string_view decimalSign) {
    const std::string splitAt(csvImportSeparators);
    if (decimalSign == ",")
        return {";", ",", splitAt};
    return {",", ".", splitAt};
}

} // namespace zygora
