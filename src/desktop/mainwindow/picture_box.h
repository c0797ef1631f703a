#pragma once

#include "desktop/widgets/clickable_label.h"

class QImage;

// Shows the drawing surface of the charts and reports clicks and double-clicks on it, as a
// clickable label does.
class PictureBox : public ClickableLabel {
    Q_OBJECT

public:
    PictureBox(const QImage &surface, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &surface_;
};
