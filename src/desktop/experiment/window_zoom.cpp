/*
 * Scales a window's fonts in fixed steps. The constructor records the unscaled fonts and binds the
 * shortcuts; zooming moves an index into the step table, and `apply` recomputes each recorded font
 * from its unscaled copy, so rounding does not build up over repeated zooming.
 */
#include "desktop/experiment/window_zoom.h"

#include <QKeySequence>
#include <QShortcut>

#include <array>
#include <cmath>
#include <utility>

namespace zygora {

namespace {

constexpr std::array zoomSteps{100, 125, 150, 175, 200, 250};

QFont zoomed(QFont font, int percent) {
    // Qt reports a pixel size of -1 for a font set in points, so the unit in use is the one
    // scaled: 13 px at 125 % gives 16.25, rounded to 16, while 9 pt at 150 % stays 13.5.
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * percent / 100.0)));
    else
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    return font;
}

} // namespace

WindowZoom::WindowZoom(QWidget &window) : QObject(&window) {
    ownFonts_.emplace_back(&window, window.font());
    for (QWidget *part : window.findChildren<QWidget *>())
        if (part->testAttribute(Qt::WA_SetFont))
            ownFonts_.emplace_back(part, part->font());

    using Act = void (WindowZoom::*)();
    for (const auto &[keys, act] :
         {std::pair<QKeySequence, Act>{QKeySequence::ZoomIn, &WindowZoom::zoomIn},
          std::pair<QKeySequence, Act>{Qt::CTRL | Qt::Key_Equal, &WindowZoom::zoomIn},
          std::pair<QKeySequence, Act>{QKeySequence::ZoomOut, &WindowZoom::zoomOut},
          std::pair<QKeySequence, Act>{Qt::CTRL | Qt::Key_0, &WindowZoom::reset}})
        connect(new QShortcut(keys, &window), &QShortcut::activated, this, act);
}

int WindowZoom::percent() const {
    return zoomSteps[step_];
}

void WindowZoom::zoomIn() {
    if (step_ + 1 < zoomSteps.size()) {
        ++step_;
        apply();
    }
}

void WindowZoom::zoomOut() {
    // `step_` is unsigned, so decrementing it at 0 would wrap around and index far outside the
    // table.
    if (step_ > 0) {
        --step_;
        apply();
    }
}

void WindowZoom::reset() {
    step_ = 0;
    apply();
}

void WindowZoom::apply() {
    for (const auto &[part, font] : ownFonts_)
        if (part)
            part->setFont(zoomed(font, percent()));
}

} // namespace zygora
