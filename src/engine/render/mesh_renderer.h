#pragma once

#include "engine/render/renderer.h"

namespace vh {

/// A solid shape for ground, walls and props. Its textures are laid out in the world, so neighbours join seamlessly.
class MeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    DrawStage Stage() const override;
    std::optional<Footing> FootingBelow(Vec3 point) const override;
    void ShowPicture(Asset<Texture> picture) override;
    void Describe(Members& members) override;

    vh::Shape Shape = vh::Shape::Box;
    Vec3 Size{1};
    Vec3 Center{0};
    /// Either texture stands in for the other when that is missing.
    Asset<Texture> Top;
    Asset<Texture> Side;
    /// The world size of one repeat of a texture; 0 stretches it once over each face.
    float TileSize = 2.56f;
    /// How far the top texture hangs down over the sides, like turf over a bank.
    float Rim = 0;
    /// The width of a dark line along the edges; 0.03 matches the drawings and shows where a ledge ends.
    float Outline = 0;

private:
    Mat4 ShapeToWorld(const Mat4& objectToWorld) const;
};

}  // namespace vh
