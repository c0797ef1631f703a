#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where a top-level window's outer frame (border and title bar included) stands.
struct FramePlacement {
    std::optional<QPoint> topLeft;  // none: centred on the screen
    std::optional<QSize> outerSize; // none: the client keeps its size
};

// The outer frame on a screen's free area: at its place (or centred), no larger than the area,
// and moved back inside where it would cross an edge. `currentOuter` is the frame's size where
// the placement gives none.
QRect placedOutline(const QRect &screen, const FramePlacement &placement, QSize currentOuter);

// Places the window's outer frame, never beyond the screen's edges. A window manager frames a
// window only once it is mapped: until then the client stands for the whole window, and as soon
// as the frame shows, the client is resized and the frame moved once more so that the frame
// has the size and position asked for.
void placeFrame(QWidget &window, FramePlacement placement);
