#pragma once

#include <QWidget>

class QImage;

// Shows the drawing surface of the charts and reports clicks and double-clicks on it.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(const QImage &surface, QWidget *parent);

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const QImage &surface_;
};
