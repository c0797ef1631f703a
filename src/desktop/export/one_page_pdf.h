#pragma once

#include <QByteArray>

#include <functional>

class QPageSize;
class QPainter;

namespace zygora {

// A PDF of one page of `pageSize` without margins, one unit of `paint`'s painter to a point, made
// by Zygora.
QByteArray onePagePdf(const QPageSize &pageSize, const std::function<void(QPainter &)> &paint);

} // namespace zygora
