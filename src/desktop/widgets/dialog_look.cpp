/*
 * Builds dialog fonts with a fallback family and sizes one-line labels from font and parent alone.
 */
#include "desktop/widgets/dialog_look.h"

#include <QWidget>

#include <algorithm>

QFont dialogFont(const QString &family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({family, "DejaVu Sans Condensed"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QRect lineToRightEdge(const QWidget &parent, QPoint position, const QFont &font) {
    const int width = std::max(1, parent.width() - position.x());
    // A 13 pixel font gives 39 / 2 + 2 = 21 pixels of height.
    return QRect(position.x(), position.y(), width, font.pixelSize() * 3 / 2 + 2);
}
