/*
 * Stacks two arrow buttons in a 15 by 24 widget and turns their clicks and the arrow keys into the
 * same two signals, so a listener need not know which was used.
 */
#include "desktop/appearance/spin_button.h"

#include "core/appearance/style_dialog_texts.h"
#include "desktop/widgets/qt_text.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {

QToolButton *addArrowButton(QWidget *parent, const QString &name, Qt::ArrowType arrow,
                            const QString &spokenName) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(spokenName);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows never take the focus themselves: the pair stays one tab stop, and key presses
    // arrive in SpinButton::keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    resize(15, 24);
    auto *up = addArrowButton(this, "UpButton", Qt::UpArrow, qText(zygora::widthUpName));
    auto *down = addArrowButton(this, "DownButton", Qt::DownArrow, qText(zygora::widthDownName));
    up->setGeometry(0, 0, 15, 12);
    down->setGeometry(0, 12, 15, 12);
    connect(up, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Up) {
        emit upClicked();
        return;
    }
    if (event->key() == Qt::Key_Down) {
        emit downClicked();
        return;
    }
    // QWidget ignores the remaining keys, which lets the parent have them. Up and Down return
    // earlier and so stay accepted here.
    QWidget::keyPressEvent(event);
}
