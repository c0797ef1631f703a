#pragma once

#include <QWidget>

// An up/down button pair without a value of its own. Both buttons repeat while held down, and
// the pair answers the Up and Down arrow keys when it has the focus.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

signals:
    void upClicked();
    void downClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
