#pragma once

#include <glm/mat3x3.hpp>

#include "engine/base/math.h"

namespace vh {

/// A collider's form in the world: a box, or everything within `Radius` of a line, which is a capsule or a sphere.
struct ColliderShape {
    Vec3 Center{0};
    bool IsBox = false;
    glm::mat3 Axes{1};
    Vec3 Extents{0};
    Vec3 HalfLine{0};
    float Radius = 0;

    static ColliderShape Sphere(Vec3 center, float radius) { return {.Center = center, .Radius = radius}; }
    Bounds Box() const;
    /// The radius of the largest sphere inside it.
    float Thickness() const { return IsBox ? std::min({Extents.x, Extents.y, Extents.z}) : Radius; }
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
};

}  // namespace vh
