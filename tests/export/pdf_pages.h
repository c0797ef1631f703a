#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// What a test can read from a PDF without a renderer: its pages, whether it holds bitmaps, and
// the drawing operators of its content streams.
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

// Every stream of the PDF, unpacked where it is packed (Flate), one after the other.
inline QByteArray pdfStreams(const QByteArray &pdf) {
    QByteArray streams;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        const QByteArray stream = pdf.mid(start, end - start);
        // qUncompress wants zlib data behind a guessed size; it grows the guess as needed.
        const QByteArray unpacked = qUncompress(QByteArray("\x00\x01\x00\x00", 4) + stream);
        streams += unpacked.isEmpty() ? stream : unpacked;
        at = end + 9;
    }
    return streams;
}
