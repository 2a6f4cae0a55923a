#pragma once

#include "engine/base/math.h"

namespace vh {

/// An oblique orthographic projection: things keep their size and shape, and depth slides them over the screen.
class View {
public:
    /// How far in front of and behind the camera's own plane things are drawn.
    static constexpr float Nearest = -100, Farthest = 300;

    View(Vec3 position, Quat rotation, Vec2 halfSize, Vec2 slant);

    /// From the world to -1..1 on every axis. `bias` draws things as if nearer, without moving them on the screen.
    Mat4 Projection(float bias = 0) const;
    bool Sees(const Bounds& bounds) const;
    /// x and y run from -1 to 1 over the picture.
    Ray RayThrough(Vec2 point) const;
    Vec3 TowardViewer() const { return -RayThrough({0, 0}).Direction; }

private:
    Mat4 m_Projection;
};

}  // namespace vh
