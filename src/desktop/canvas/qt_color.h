#pragma once

#include "core/canvas/color.h"

#include <QColor>

namespace zygora {

// The one pair of conversions between Qt's colours and the stored colour layout.
inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

inline Color fromQColor(const QColor &colour) {
    return static_cast<Color>(colour.red()) | static_cast<Color>(colour.green()) << 8 |
           static_cast<Color>(colour.blue()) << 16;
}

} // namespace zygora
