/*
 * Repaints a frame whenever the widget it surrounds gains or loses focus, and paints the highlight
 * over the border while that widget has it. The event filter merely schedules the repaint; the
 * focus is read when painting.
 */
#include "desktop/widgets/focus_frame.h"

#include <QEvent>
#include <QPainter>

FocusFrame::FocusFrame(QWidget *parent) : QFrame(parent) {}

void FocusFrame::surround(QWidget &inside) {
    inside_ = &inside;
    inside.installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event) {
    if (watched == inside_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    // The event must still reach the widget, so it is never consumed here.
    return false;
}

// The highlight covers the frame's border, as wide as the border is.
void FocusFrame::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (!inside_ || !inside_->hasFocus())
        return;
    const int border = frameWidth();
    const QColor highlight = palette().color(QPalette::Highlight);
    QPainter painter(this);
    painter.fillRect(0, 0, width(), border, highlight);
    painter.fillRect(0, height() - border, width(), border, highlight);
    painter.fillRect(0, 0, border, height(), highlight);
    painter.fillRect(width() - border, 0, border, height(), highlight);
}
