#pragma once

#include <QString>
#include <QStringList>

#include <cmath>

// The fields of one line of delimited text as a spreadsheet reads them: split at `separator`
// outside double quotes, a quoted field without its quotes and with doubled quotes made single.
inline QStringList delimitedFields(const QString &line, QChar separator) {
    QStringList fields{QString()};
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == '"' && inQuotes && i + 1 < line.size() && line[i + 1] == '"') {
            fields.last() += c;
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == separator && !inQuotes) {
            fields << QString();
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

// Whether a number read back from a spreadsheet text is `value` rounded to six decimals: at most
// half the last place away, and the double's own error more where `value` lies at a tie.
inline bool isRoundedToSixDecimals(double read, double value) {
    return std::fabs(read - value) <= 5e-7 + 1e-12;
}
