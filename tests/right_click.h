#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>

// A right-click as the windowing system delivers it: the button pressed and released, and the
// request for a context menu that the platform adds (QTest sends the mouse events alone). The
// menu that opens, if any.
inline QMenu *rightClick(QWidget *widget, QPoint at) {
    QTest::mousePress(widget, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    QTest::mouseRelease(widget, Qt::RightButton, {}, at);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The entry of a menu by its object name; the menu holds its own entries and others' alike.
inline QAction *entryOf(const QMenu *menu, const QString &name) {
    for (QAction *entry : menu->actions())
        if (entry->objectName() == name)
            return entry;
    qFatal("the menu has no entry %s", qPrintable(name));
}
