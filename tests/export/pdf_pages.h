#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// What a test can read from a PDF without a renderer: its pages and whether it holds bitmaps.
inline int pdfPageCount(const QByteArray &pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int count = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next())
        ++count;
    return count;
}

inline bool pdfHasBitmaps(const QByteArray &pdf) {
    static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image"));
    return image.match(QString::fromLatin1(pdf)).hasMatch();
}
