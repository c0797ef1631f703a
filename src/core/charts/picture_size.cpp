#include "core/charts/picture_size.h"

#include <cmath>

namespace zygora {

// Halves of 9·W/10 are exact in double, so rounding the quotient is exact too.
PictureSize pictureSizeFor(int windowWidth, int windowHeight) {
    return {static_cast<int>(std::lrint(9.0 * windowWidth / 10.0)),
            static_cast<int>(std::lrint(8.0 * windowHeight / 10.0))};
}

} // namespace zygora
