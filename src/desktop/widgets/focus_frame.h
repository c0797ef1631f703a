#pragma once

#include <QFrame>

// A frame around one widget that draws itself in the highlight colour while that widget has
// the keyboard focus, and as a plain frame otherwise. The widget inside keeps every pixel of
// its own.
class FocusFrame : public QFrame {
    Q_OBJECT

public:
    explicit FocusFrame(QWidget *parent);

    // The widget whose focus the frame shows; it should sit inside the frame's border.
    void surround(QWidget &inside);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *inside_ = nullptr;
};
