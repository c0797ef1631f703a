#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

class QAction;

// A tool button that runs a command it shares with a menu item, or one of its own: the
// command's action decides whether it can be used, so button and menu item are enabled
// together. The button keeps its own picture and hint, which the menu does not show.
class CommandButton : public QToolButton {
    Q_OBJECT

public:
    CommandButton(QAction *command, const QIcon &picture, const QString &hint, QWidget *parent);

protected:
    void actionEvent(QActionEvent *event) override;

private:
    void showOwnLook();

    QIcon picture_;
    QString hint_;
};
