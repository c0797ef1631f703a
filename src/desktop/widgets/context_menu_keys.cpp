/*
 * Filters a widget's key presses and turns the menu keys into a context-menu event sent straight
 * to that widget. The modifiers must match exactly, so Ctrl+Shift+F10 passes through.
 */
#include "desktop/widgets/context_menu_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool asksForContextMenu(const QKeyEvent &key) {
    return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

} // namespace

ContextMenuKeys::ContextMenuKeys(QWidget &widget) : QObject(&widget), widget_(widget) {
    widget_.installEventFilter(this);
}

bool ContextMenuKeys::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &widget_ || event->type() != QEvent::KeyPress ||
        !asksForContextMenu(*static_cast<QKeyEvent *>(event)))
        return false;
    const QPoint at = widget_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget_.mapToGlobal(at));
    QApplication::sendEvent(&widget_, &request);
    // The key is consumed whether or not the widget accepted the request, so it never handles the
    // key itself.
    return true;
}
