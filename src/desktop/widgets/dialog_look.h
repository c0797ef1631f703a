#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>

// A font of the given family at a pixel size. Where the family is missing, a narrow sans-serif
// takes its place, so that texts still fit the fixed positions of the dialogs.
QFont dialogFont(const QString &family, int pixelSize, bool bold = false);

// A label in black at a fixed place.
template <typename LabelType = QLabel>
LabelType *addLabel(QWidget *parent, const QString &name, const QString &text,
                    const QRect &geometry, const QFont &font) {
    auto *label = new LabelType(parent);
    label->setObjectName(name);
    label->setText(text);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setGeometry(geometry);
    return label;
}

// The place of a one-line label at `position` that reaches to the right edge of its parent.
// Sized without measuring the text, so that no font is loaded before the label shows.
QRect lineToRightEdge(const QWidget &parent, QPoint position, const QFont &font);

// A label in black at `position`, reaching to the right edge of its parent.
inline QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint position,
                        const QFont &font) {
    return addLabel(parent, name, text, lineToRightEdge(*parent, position, font), font);
}
