#pragma once

#include <QLocale>
#include <QString>

namespace zygora {

// How a table is written for a spreadsheet program, so that it reads every value as a number.
struct SpreadsheetFormat {
    QString separator;
    QString decimalSign;
};

// For the clipboard: cells separated by tabs, the locale's decimal sign.
SpreadsheetFormat clipboardFormat(const QLocale &locale);

// For a CSV file: ";" and a decimal comma where the locale writes a decimal comma (as German
// does), "," and a decimal point otherwise.
SpreadsheetFormat csvFormat(const QLocale &locale);

} // namespace zygora
