#pragma once

#include <string>

namespace zygora {

// How a table is written for a spreadsheet program, so that it reads every value as a number: a
// spreadsheet set to German wants "0,25" and ";", one set to English "0.25" and ",", and pasted
// text a tab between the fields.
struct SpreadsheetFormat {
    std::string separator;
    std::string decimalSign;
};

} // namespace zygora
