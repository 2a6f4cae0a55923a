#pragma once

#include "engine/render/renderer.h"

namespace vh {

/// A path, square or clearing painted on flat ground, with rounded corners and an uneven, fading edge.
/// Patches with the same texture melt into each other where they overlap.
class GroundPatch final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    DrawStage Stage() const override { return DrawStage::Ground; }
    void Describe(Members& members) override;

    Asset<Texture> Top;
    /// Along x and z.
    Vec2 Size{2, 2};
    float TileSize = 2.56f;
    float CornerRadius = 1;
    /// The width of the fading edge.
    float Feather = 0.15f;
    /// How far the edge strays from the straight line.
    float Wobble = 0.12f;
};

}  // namespace vh
