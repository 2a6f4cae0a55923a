/*
 * Vector, angle, rotation and box arithmetic on top of glm. Angles come in and go out as degrees,
 * and inputs without a direction get a defined result instead of a division by zero.
 */
#include "engine/base/math.h"
#include "engine/base/vector_slerp.h"

#include <glm/gtc/quaternion.hpp>

namespace vh {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector Direction(Vector v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : Vector(0);
}

// Right angles come out as whole degrees, since game code compares them exactly.
float ReadableAngle(double radians) {
    const double degrees = radians * (180 / 3.14159265358979323846);
    const double whole = std::round(degrees);
    // For example, 89.99997 becomes 90, and -90 becomes 270.
    return WrapAngle(static_cast<float>(std::abs(degrees - whole) < 1e-4 ? whole : degrees));
}

}  // namespace

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle plus 360 rounds to 360 itself, which lies outside the range.
    return wrapped >= 360 ? 0 : wrapped;
}

float MoveTowards(float from, float to, float maxStep) {
    // Returns `to` itself once in reach, so repeated steps arrive exactly: 10 towards 4 by 2.5
    // gives 7.5, 5, then 4.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) { return Direction(v); }
Vec3 Normalized(Vec3 v) { return Direction(v); }

Quat AngleAxis(float degrees, Vec3 axis) {
    if (degrees == 0) return NoRotation;
    // Gives an exact zero for the cosine of the half angle, where the general formula leaves a
    // small remainder.
    if (std::abs(degrees) == 180) return {0, Normalized(axis)};
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat FromAngles(Vec3 degrees) {
    // The rightmost factor applies first, hence z, x, y.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // glm indexes the column first. Rounding can push the sine just past 1, where `asin` would
    // give NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about the same line, so the whole turn goes to y
    // and z is 0.
    if (std::abs(sinX) > 0.9999999) return {sinX > 0 ? 90 : 270, ReadableAngle(std::atan2(-m[0][2], m[0][0])), 0};
    return {ReadableAngle(std::asin(sinX)), ReadableAngle(std::atan2(m[2][0], m[2][2])),
            ReadableAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another reference is needed. For a view straight
    // up or down, this choice keeps x pointing right.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -Axis::Forward * Sign(z.y) : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    // Length and direction are blended separately, so the result does not shorten halfway as a
    // straight mix would.
    const float length = fromLength + (toLength - fromLength) * t;
    if (fromLength == 0 || toLength == 0) return glm::mix(from, to, t);
    const Vec3 a = from / fromLength, b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle < 1e-5f) return glm::mix(from, to, t);
    // Turn about the axis across the two; opposite vectors turn about any axis square to them.
    Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(a, std::abs(a.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    return glm::angleAxis(angle * t, glm::normalize(axis)) * a * length;
}
// The conjugate equals the inverse only for rotations of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

bool Bounds::Intersects(const Bounds& other) const {
    // Negative where the boxes overlap on that axis. Centres 3 apart with half sizes 1 and 2 give
    // 0, so touching counts.
    const Vec3 gap = glm::abs(Center - other.Center) - Extents - other.Extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Sums what each transformed half axis reaches along x, y and z. The result encloses the
    // turned box and may be larger: half sizes of 1 turned 45 degrees about y give about 1.414 in
    // x and z.
    return {Vec3(m * Vec4(Center, 1)),
            glm::abs(Vec3(m[0])) * Extents.x + glm::abs(Vec3(m[1])) * Extents.y + glm::abs(Vec3(m[2])) * Extents.z};
}

}  // namespace vh
