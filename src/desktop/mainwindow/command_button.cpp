#include "desktop/mainwindow/command_button.h"

#include <QAction>

CommandButton::CommandButton(QAction *command, const QIcon &picture, const QString &hint,
                             QWidget *parent)
    : QToolButton(parent), picture_(picture), hint_(hint) {
    setDefaultAction(command);
    showOwnLook();
}

// The button takes over the action's look with every change of the action (its enabling,
// say); its own picture and hint stay.
void CommandButton::actionEvent(QActionEvent *event) {
    QToolButton::actionEvent(event);
    showOwnLook();
}

void CommandButton::showOwnLook() {
    setIcon(picture_);
    setToolTip(hint_);
    setText(QString());
}
