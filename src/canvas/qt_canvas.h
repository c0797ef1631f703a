#pragma once

#include "canvas/canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <memory>

class QPainter;
class QPen;

namespace zygora {

// A bitmap drawing surface painted with QPainter, without antialiasing, that behaves like a
// classic canvas: lines leave out their end pixel, rectangles exclude their right and bottom
// edge, dotted lines leave what was below visible in their gaps, and text stands on the brush
// colour. Pen widths below 1 draw 1 pixel wide and widths above maxPenWidth draw maxPenWidth
// wide.
// On a screen with more device pixels per pixel (devicePixelRatio above 1) the bitmap holds
// that many more, and every drawing call keeps its pixel coordinates: the picture is drawn
// at the screen's resolution, not enlarged.
class QtCanvas : public Canvas {
public:
    static constexpr int maxPenWidth = 100;

    explicit QtCanvas(QSize size, qreal devicePixelRatio = 1);
    ~QtCanvas() override;

    const QImage &image() const { return image_; }
    // The size in pixels of the drawing calls, whatever the device pixel ratio.
    QSize size() const { return size_; }
    qreal devicePixelRatio() const { return image_.devicePixelRatio(); }
    // Changes the size like a bitmap does: what was drawn stays at its place (cut off where
    // the surface shrinks), new parts start white; the drawing state is kept.
    void resize(QSize size, qreal devicePixelRatio = 1);

    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void setBrushColor(Color color) override;
    void setFontColor(Color color) override;

    void rectangle(int left, int top, int right, int bottom) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, std::string_view text) override;

private:
    // One painter serves all drawing until the surface is replaced; none for an empty surface.
    QPainter *painter();
    QPen currentPen() const;

    QSize size_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
    QFont font_;
    QPoint penPosition_;
};

} // namespace zygora
