/*
 * Folds the camera's position, rotation, picture size and slant into one matrix, which then serves
 * for drawing, for testing boxes against the picture and, inverted, for casting rays.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vh {
namespace {

constexpr float HalfDepth = (View::Farthest - View::Nearest) / 2;

}  // namespace

View::View(Vec3 position, Quat rotation, Vec2 halfSize, Vec2 slant) {
    Mat4 lens(1);
    lens[0].x = 1 / halfSize.x;
    lens[1].y = 1 / halfSize.y;
    lens[2] = Vec4(slant / halfSize, 1 / HalfDepth, 0);
    // With HalfDepth 200 this is -0.5, so depth -100 lands on -0.5 - 0.5 = -1 and depth 300 on 1.5
    // - 0.5 = 1.
    lens[3].z = -1 - Nearest / HalfDepth;
    m_Projection = glm::translate(lens * glm::mat4_cast(Inverse(rotation)), -position);
}

Mat4 View::Projection(float bias) const {
    Mat4 projection = m_Projection;
    projection[3].z -= bias / HalfDepth;
    return projection;
}

bool View::Sees(const Bounds& bounds) const {
    const Mat4& m = m_Projection;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 row(m[0][axis], m[1][axis], m[2][axis]);
        const float gap = std::abs(glm::dot(row, bounds.Center) + m[3][axis]) - glm::dot(glm::abs(row), bounds.Extents);
        // A centre at 1.3 with a projected half size of 0.4 gives 0.9, so the box is still seen.
        // The negation makes a NaN count as unseen.
        if (!(gap <= 1)) return false;
    }
    return true;
}

Ray View::RayThrough(Vec2 point) const {
    const Mat4 toWorld = glm::inverse(m_Projection);
    return {Vec3(toWorld * Vec4(point, -1, 1)), Normalized(Vec3(toWorld[2]))};
}

}  // namespace vh
