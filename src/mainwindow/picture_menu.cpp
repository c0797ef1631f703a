/*
 * Builds an empty context menu for the caller to fill; the connection ends with the menu, which is
 * its context object.
 */
#include "mainwindow/picture_menu.h"

#include <QMenu>
#include <QWidget>

QMenu *addPictureMenu(QWidget &picture) {
    auto *menu = new QMenu(&picture);
    menu->setObjectName("PictureMenu");
    picture.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&picture, &QWidget::customContextMenuRequested, menu,
                     [menu, &picture](QPoint at) { menu->popup(picture.mapToGlobal(at)); });
    return menu;
}
