#pragma once

namespace zygora {

struct PictureSize {
    int width;
    int height;
};

// The picture area for a main window of the given outer size: 9/10 of its width and 8/10 of
// its height, rounded half to even.
PictureSize pictureSizeFor(int windowWidth, int windowHeight);

} // namespace zygora
