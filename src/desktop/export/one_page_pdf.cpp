/*
 * Builds a PDF page in memory from a caller's drawing.
 */
#include "desktop/export/one_page_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zygora {

QByteArray onePagePdf(const QPageSize &pageSize, const std::function<void(QPainter &)> &paint) {
    const QString creator = QStringLiteral("Zygora");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(creator);
    writer.setTitle(creator);
    // At 72 dots per inch one painter unit is exactly one point.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    paint(painter);
    // The PDF is complete only once painting has ended, so this precedes the return.
    painter.end();
    return bytes;
}

} // namespace zygora
