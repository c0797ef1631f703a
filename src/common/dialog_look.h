#pragma once

#include <QFont>
#include <QString>

class QWidget;

// A font of the given family at a pixel size. Where the family is missing, a narrow sans-serif
// takes its place, so that texts still fit the fixed positions of the dialogs.
QFont dialogFont(const QString &family, int pixelSize, bool bold = false);

// Moves a window so that it stands in the middle of its screen's available area.
void centreOnScreen(QWidget &window);
