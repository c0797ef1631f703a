#include "desktop/widgets/frame_placement.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins knownFrame(const QWidget &window) {
    const QWindow *handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void place(QWidget &window, const FramePlacement &placement, const QMargins &frame) {
    const QRect outline = placedOutline(window.screen()->availableGeometry(), placement,
                                        window.size().grownBy(frame));
    const QSize outer = outline.size();
    // Once the frame is known, the client is placed within it; before, the window system is
    // asked to put the frame's corner there.
    if (frame.isNull()) {
        window.resize(outer);
        window.move(outline.topLeft());
    } else {
        window.setGeometry(outline.marginsRemoved(frame));
    }
}

// Waits, with its window, for the window manager's frame and then places the window anew. Not
// every window manager's frame comes with an event of the window, so once the window shows, the
// frame is also looked for at short intervals for a while.
class FrameWaiter : public QObject {
    Q_OBJECT

public:
    FrameWaiter(QWidget &window, FramePlacement placement)
        : QObject(&window), window_(window), placement_(placement) {
        window.installEventFilter(this);
        lookAgain_.setInterval(20);
        connect(&lookAgain_, &QTimer::timeout, this, [this] {
            if (++looks_ == maxLooks)
                lookAgain_.stop();
            placeOnceFramed();
        });
    }
    void setPlacement(FramePlacement placement) { placement_ = placement; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Show:
            looks_ = 0;
            lookAgain_.start();
            placeOnceFramed();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            placeOnceFramed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int maxLooks = 500; // ten seconds, for a busy machine

    void placeOnceFramed() {
        const QMargins frame = knownFrame(window_);
        if (frame.isNull() || placed_)
            return;
        placed_ = true;
        window_.removeEventFilter(this);
        lookAgain_.stop();
        place(window_, placement_, frame);
        deleteLater();
    }

    QWidget &window_;
    FramePlacement placement_;
    QTimer lookAgain_;
    int looks_ = 0;
    bool placed_ = false;
};

} // namespace

QRect placedOutline(const QRect &screen, const FramePlacement &placement, QSize currentOuter) {
    const QSize outer = placement.outerSize.value_or(currentOuter).boundedTo(screen.size());
    QRect outline(QPoint(), outer);
    if (placement.topLeft)
        outline.moveTopLeft(*placement.topLeft);
    else
        outline.moveCenter(screen.center());
    outline.moveLeft(std::clamp(outline.left(), screen.left(), screen.right() + 1 - outer.width()));
    outline.moveTop(std::clamp(outline.top(), screen.top(), screen.bottom() + 1 - outer.height()));
    return outline;
}

void placeFrame(QWidget &window, FramePlacement placement) {
    const QMargins frame = knownFrame(window);
    place(window, placement, frame);
    if (!frame.isNull())
        return;
    if (auto *waiter = window.findChild<FrameWaiter *>(QString(), Qt::FindDirectChildrenOnly))
        waiter->setPlacement(placement);
    else
        new FrameWaiter(window, placement); // owned by the window
}

#include "frame_placement.moc"
