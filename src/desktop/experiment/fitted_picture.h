#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>

#include <functional>

namespace zygora {

// A picture drawn at the size of its label, drawn anew whenever the label's size changes, so
// that it grows with its window.
class FittedPicture : public QLabel {
    Q_OBJECT

public:
    using Drawing = std::function<QImage(QSize)>;

    // `preferredSize` is what the picture asks of its layout, `minimumSize` the least it takes.
    FittedPicture(QSize preferredSize, QSize minimumSize, QWidget *parent);

    // From now on the picture is what `draw` makes at the label's size. A picture drawn
    // already is shown as it is while it has that size.
    void setDrawing(Drawing draw, const QImage &drawn = {});
    const QImage &picture() const { return picture_; }

    QSize sizeHint() const override { return preferredSize_; }
    QSize minimumSizeHint() const override { return minimumSize(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void display(const QImage &picture);

    QSize preferredSize_;
    Drawing draw_;
    QImage picture_;
};

} // namespace zygora
