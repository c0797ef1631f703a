#pragma once

class QMenu;
class QWidget;

// The menu that a right-click on the picture opens, owned by the picture. A right-click leaves
// the picture as it is: only the left button draws charts.
QMenu *addPictureMenu(QWidget &picture);
