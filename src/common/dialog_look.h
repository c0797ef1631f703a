#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// A font of the given family at a pixel size. Where the family is missing, a narrow sans-serif
// takes its place, so that texts still fit the fixed positions of the dialogs.
QFont dialogFont(const QString &family, int pixelSize, bool bold = false);

// A label in black at a fixed position, reaching to the right edge of its parent.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint position,
                 const QFont &font);
