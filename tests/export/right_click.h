#pragma once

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
