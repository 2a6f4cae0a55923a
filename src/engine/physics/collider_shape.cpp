/*
 * Derives a shape's bounds and nearest point, the latter through the gap to a sphere of radius 0.
 */
#include "engine/physics/collider_shape.h"

#include "engine/physics/gaps.h"

namespace vh {

Bounds ColliderShape::Box() const {
    if (!IsBox) return {Center, glm::abs(HalfLine) + Radius};
    return {Center, glm::abs(Axes[0]) * Extents.x + glm::abs(Axes[1]) * Extents.y + glm::abs(Axes[2]) * Extents.z};
}

Vec3 ColliderShape::ClosestPoint(Vec3 point) const {
    // The infinite reach keeps the gap however far away the point is.
    const physics::Gap gap = physics::FindGaps(Sphere(point, 0), *this, INFINITY).Items[0];
    return gap.Distance > 0 ? gap.Point : point;
}

}  // namespace vh
