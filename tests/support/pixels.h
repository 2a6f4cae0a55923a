#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/render/camera.h"

namespace vh {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.R, pixel.G, pixel.B, pixel.A);
}

namespace test {

/// `EXPECT_THAT(picture.At(x, y), Shows(Colors::Red))`, with room for rounding.
MATCHER_P(Shows, color, "shows " + testing::PrintToString(Pixel::From(color))) {
    constexpr int Tolerance = 6;
    const Pixel wanted = Pixel::From(color);
    return std::max({std::abs(arg.R - wanted.R), std::abs(arg.G - wanted.G), std::abs(arg.B - wanted.B),
                     std::abs(arg.A - wanted.A)}) <= Tolerance;
}

/// The pixel of a picture of the screen where the main camera shows that point.
inline Pixel PixelOf(const Image& picture, Vec3 worldPoint) {
    const glm::ivec2 point = Camera::Main()->WorldToScreenPoint(worldPoint);
    return picture.At(point.x, point.y);
}

}  // namespace test
}  // namespace vh
