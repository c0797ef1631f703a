#pragma once

#include <string>
#include <string_view>

namespace zygora {

// How a table is written for a spreadsheet program, so that it reads every value as a number: a
// spreadsheet set to German wants "0,25" and ";", one set to English "0.25" and ",", and pasted
// text a tab between the fields.
struct SpreadsheetFormat {
    std::string separator;
    std::string decimalSign;
    // Further characters at which the reading program may split a line: a field that holds one
    // is put in double quotes.
    std::string alsoSplitAt;
};

// Where a spreadsheet's CSV import splits the lines unless told otherwise: LibreOffice ticks
// comma, semicolon and tab alike, and would cut "0,25" in two.
inline constexpr std::string_view csvImportSeparators = ",;\t";

// Frequencies go to a spreadsheet with six decimals: as many as a lesson reads, and free of the
// noise in a double's last digits (0.5149279999999999).
inline constexpr int spreadsheetDecimals = 6;

// For the clipboard: cells separated by tabs, the reader's decimal sign, or the decimal point
// where the reader's is not known (empty). Spreadsheets split pasted text at tabs only, so nothing
// needs quotes.
SpreadsheetFormat clipboardFormat(std::string_view decimalSign);

// For a CSV file: ";" and a decimal comma where the reader writes a decimal comma (as German
// does), "," and a decimal point otherwise, also where the reader's sign is not known (empty). A
// field holding a comma, such as "0,25", is quoted, so that an import that splits at commas too
// reads it as one number.
SpreadsheetFormat csvFormat(std::string_view decimalSign);

} // namespace zygora
