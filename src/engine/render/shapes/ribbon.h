#pragma once

#include "engine/render/batch.h"
#include "engine/render/sprite.h"

namespace vh {

class Node;

/// A place on the middle line of a ribbon, in world space.
struct RibbonPoint {
    Vec3 Position{0};
    /// A negative width mirrors the picture.
    float Width = 0;
    /// The height in the picture, from 0 at its bottom to 1.
    float Along = 0;
    Color Tint = Colors::White;
};

/// A band that faces the viewer. All ribbons share one buffer, so finish one before beginning the next.
class Ribbon {
public:
    Ribbon();

    void Add(const RibbonPoint& point) { Points.push_back(point); }
    /// Bends an upright picture along it; without one its edges are soft.
    void Draw(Batch& batch, const Sprite* picture) const;

private:
    std::vector<RibbonPoint>& Points;
};

/// From 0 for the first of at least two things to 1 for the last.
inline float Share(size_t index, size_t count) { return static_cast<float>(index) / static_cast<float>(count - 1); }

/// The direction in which a motion in the world appears on the screen; zero when it does not show.
Vec2 ScreenDirection(const Batch& batch, Vec3 motion);

/// How much an object enlarges flat things.
float FlatScale(const Node& node);

/// The bounds of a growing set of balls.
class BoundsBuilder {
public:
    explicit BoundsBuilder(Vec3 first) : Min(first), Max(first) {}

    void Add(Vec3 center, float radius) {
        Min = glm::min(Min, center - radius);
        Max = glm::max(Max, center + radius);
    }
    Bounds Result() const { return Bounds::FromCorners(Min, Max); }

private:
    Vec3 Min, Max;
};

}  // namespace vh
