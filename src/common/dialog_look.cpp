#include "common/dialog_look.h"

#include <QScreen>
#include <QWidget>

QFont dialogFont(const QString &family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({family, "DejaVu Sans Condensed"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void centreOnScreen(QWidget &window) {
    const QScreen *screen = window.screen();
    if (screen == nullptr)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
