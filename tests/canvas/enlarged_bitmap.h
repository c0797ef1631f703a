#pragma once

#include <QImage>

// Whether the image is a bitmap enlarged to twice its size in `color`: in one of the four
// grids of 2 x 2 blocks, every block is wholly of that colour or wholly of others.
inline bool drawnInBlocks(const QImage &image, QRgb color) {
    const auto uniformBlocks = [&](int offsetX, int offsetY) {
        for (int y = offsetY; y + 1 < image.height(); y += 2)
            for (int x = offsetX; x + 1 < image.width(); x += 2) {
                const int inked = (image.pixel(x, y) == color) + (image.pixel(x + 1, y) == color) +
                                  (image.pixel(x, y + 1) == color) +
                                  (image.pixel(x + 1, y + 1) == color);
                if (inked > 0 && inked < 4)
                    return false;
            }
        return true;
    };
    return uniformBlocks(0, 0) || uniformBlocks(1, 0) || uniformBlocks(0, 1) || uniformBlocks(1, 1);
}
