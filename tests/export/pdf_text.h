#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

// The text of a PDF as a reader finds it, read by pdftotext of poppler-utils: every page's size
// and its words with their boxes, in points from the top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfTextPage {
    QSizeF size;
    QList<PdfWord> words;

    // The words that stand on one line, left to right, joined by single blanks; the lines from
    // the top down.
    QStringList lines() const {
        QList<PdfWord> sorted = words;
        std::sort(sorted.begin(), sorted.end(), [](const PdfWord &a, const PdfWord &b) {
            return a.box.bottom() < b.box.bottom();
        });
        QList<QList<PdfWord>> rows;
        for (const PdfWord &word : sorted)
            if (!rows.isEmpty() && word.box.bottom() - rows.last().first().box.bottom() < 1.5)
                rows.last().append(word);
            else
                rows.append({word});
        QStringList lines;
        for (QList<PdfWord> &row : rows) {
            std::sort(row.begin(), row.end(), [](const PdfWord &a, const PdfWord &b) {
                return a.box.left() < b.box.left();
            });
            QStringList texts;
            for (const PdfWord &word : row)
                texts << word.text;
            lines << texts.join(' ');
        }
        return lines;
    }
};

inline bool canReadPdfText() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// The pages of the PDF; none when pdftotext cannot read it.
inline std::optional<QList<PdfTextPage>> pdfTextPages(const QByteArray &pdf) {
    QProcess reader;
    reader.start("pdftotext", {"-bbox", "-", "-"});
    reader.write(pdf);
    reader.closeWriteChannel();
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return std::nullopt;
    QList<PdfTextPage> pages;
    QXmlStreamReader xml(reader.readAllStandardOutput());
    const auto number = [&xml](const char *name) {
        return xml.attributes().value(QString::fromLatin1(name)).toDouble();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"page") {
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == u"word" && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")),
                             QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return pages;
}

// The least distance of a word of the pages from an edge of its paper, in millimetres.
inline double leastMarginMillimetres(const QList<PdfTextPage> &pages) {
    double least = 1e9;
    for (const PdfTextPage &page : pages)
        for (const PdfWord &word : page.words)
            least = std::min({least, word.box.left(), word.box.top(),
                              page.size.width() - word.box.right(),
                              page.size.height() - word.box.bottom()});
    return least * 25.4 / 72;
}
