#pragma once

#include <array>

#include "engine/base/math.h"

namespace vh {

/// The light in one camera's picture.
struct Lighting {
    static constexpr int MaxLamps = 12;

    /// What the sun does to a face with this normal.
    Color Shade(Vec3 normal) const;
    bool LampReaches(const Bounds& bounds) const;

    Color Ambient = Colors::White;
    /// The way the sunlight travels.
    Vec3 SunDirection{0.45f, -0.77f, 0.45f};
    Color Sun = Colors::White;
    bool SunShines = false;

    int LampCount = 0;
    /// w is 1 / range squared.
    std::array<Vec4, MaxLamps> LampPlaces{};
    std::array<Vec3, MaxLamps> LampColors{};
};

}  // namespace vh
