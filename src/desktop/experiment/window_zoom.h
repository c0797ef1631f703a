#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace zygora {

// Larger texts for reading a window from the back of a room: Ctrl++ (also Ctrl+=) and Ctrl+-
// step the size of every text of the window between 100 % and 250 %, Ctrl+0 brings it back to
// 100 %. Held for as long as the window lives.
class WindowZoom : public QObject {
    Q_OBJECT

public:
    // The fonts the window and its parts have now are its texts at 100 %.
    explicit WindowZoom(QWidget &window);

    int percent() const;
    void zoomIn();
    void zoomOut();
    void reset();

private:
    void apply();

    // The window and every part that has a font of its own, with that font at 100 %.
    std::vector<std::pair<QPointer<QWidget>, QFont>> ownFonts_;
    std::size_t step_ = 0;
};

} // namespace zygora
