#pragma once

#include <optional>

#include "engine/render/batch.h"

namespace vh {

/// Each fills a cube of side 1 about its origin. A Plane is the cube's middle; a Ramp rises toward +x.
enum class Shape { Box, Plane, Ramp, Cylinder, Sphere };

/// What a shape is covered with.
struct Skin {
    const Texture* Top = nullptr;
    const Texture* Side = nullptr;
    /// The world size of one repeat of a texture; 0 stretches it once over each face.
    float TileSize = 0;
    /// How far the top texture hangs down over the sides, like turf over a bank.
    float Rim = 0;
    /// The width of a dark line along the edges.
    float Outline = 0;
};

/// A place on top of a shape.
struct Footing {
    Vec3 Point{0};
    Vec3 Normal{0, 1, 0};
};

void DrawShape(Batch& batch, Shape shape, const Mat4& toWorld, const Skin& skin);

/// Where something dropped from `point` would land on the shape. Nothing lands on a sphere.
std::optional<Footing> FindFooting(Shape shape, const Mat4& toWorld, Vec3 point);

/// Gentle light and dark over the ground, which hides that its texture repeats.
float Mottle(Vec3 point);

}  // namespace vh
