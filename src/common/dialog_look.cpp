/*
 * Builds the fonts and fixed-position labels that give dialogs their look.
 */
#include "common/dialog_look.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

QFont dialogFont(const QString &family, int pixelSize, bool bold) {
    QFont font;
    // Qt tries the families in this order.
    font.setFamilies({family, "DejaVu Sans Condensed"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint position,
                 const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // Sized without measuring the text, so that no font is loaded before the label shows.
    const int width = std::max(1, parent->width() - position.x());
    // The font must have a pixel size, as those from dialogFont do; one set in points reports -1.
    // A 12-pixel font gives a height of 20.
    label->setGeometry(position.x(), position.y(), width, font.pixelSize() * 3 / 2 + 2);
    return label;
}
