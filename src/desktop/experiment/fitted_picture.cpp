/*
 * Shows an image that a stored function draws at the label's size, drawing it again when a resize
 * leaves the held image at another size.
 */
#include "desktop/experiment/fitted_picture.h"

#include <QPixmap>
#include <QResizeEvent>

#include <utility>

namespace zygora {

FittedPicture::FittedPicture(QSize preferredSize, QSize minimumSize, QWidget *parent)
    : QLabel(parent), preferredSize_(preferredSize) {
    setMinimumSize(minimumSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(preferredSize);
}

void FittedPicture::setDrawing(Drawing draw, const QImage &drawn) {
    draw_ = std::move(draw);
    // A default `drawn` is a null image of size 0 x 0, so it normally fails the comparison and
    // `draw` runs at once.
    display(drawn.size() == size() ? drawn : draw_(size()));
}

void FittedPicture::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    // Resizes can arrive before `setDrawing`, while `draw_` is still empty and calling it would
    // throw.
    if (draw_ && picture_.size() != event->size())
        display(draw_(event->size()));
}

void FittedPicture::display(const QImage &picture) {
    picture_ = picture;
    setPixmap(QPixmap::fromImage(picture_));
}

} // namespace zygora
