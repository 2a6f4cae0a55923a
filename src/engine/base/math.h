#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// x is to the right, y is up and z is away from the viewer. Angles are in degrees.
namespace vh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float PixelsPerUnit = 100;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// -1 below zero, otherwise 1.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// Stops at both ends: `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The same angle within [0, 360).
float WrapAngle(float degrees);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Length 1, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Turns about z, then x, then y.
Quat FromAngles(Vec3 degrees);
inline Quat FromAngles(float x, float y, float z) { return FromAngles(Vec3(x, y, z)); }
Vec3 ToAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

/// Straight (not premultiplied) red, green, blue and alpha from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Cyan{0, 1, 1, 1};
inline constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
}  // namespace Colors

/// A rectangle by its lowest and highest corner.
struct Rect {
    Vec2 Min{0}, Max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    Rect Intersection(const Rect& o) const { return {glm::max(Min, o.Min), glm::min(Max, o.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes; `Extents` is half its size.
struct Bounds {
    Vec3 Center{0}, Extents{0};

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.0f; }
    Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, Min(), Max()); }
    bool Contains(Vec3 p) const { return ClosestPoint(p) == p; }
    bool Intersects(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 Origin{0}, Direction{0, 0, 1};

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

}  // namespace vh
