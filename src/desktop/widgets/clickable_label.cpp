/*
 * Turns left-button presses and double-clicks into signals; clicked() comes on the press, not the
 * release.
 */
#include "desktop/widgets/clickable_label.h"

#include <QMouseEvent>

void ClickableLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
