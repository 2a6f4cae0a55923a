#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vh {

/// How a sprite fills a size other than its own. Either way its borders keep theirs.
enum class SpriteFill { Stretched, Tiled };

/// Draws a sprite in its object's x-y plane, with the sprite's pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    /// The drawn size in local units: the sprite's own until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_Size = size; }

    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    DrawStage Stage() const override { return Flat ? DrawStage::Ground : DrawStage::Upright; }
    void ShowPicture(Asset<Texture> picture) override;
    void Describe(Members& members) override;

    Asset<vh::Sprite> Sprite;
    SpriteFill Fill = SpriteFill::Stretched;
    bool FlipX = false;
    bool FlipY = false;
    /// Lies on the ground with its top pointing away, under everything that stands.
    bool Flat = false;
    /// How far the wind bends it, in units for each unit of height; 0.04 is a breeze.
    float Sway = 0;

private:
    /// The lower left corner and the whole edges along the sprite's x and y.
    struct Frame {
        Vec3 Corner, Across, Up;
    };

    Frame FrameIn(const Mat4& toWorld, float lean) const;
    float Lean() const;

    std::optional<Vec2> m_Size;
};

}  // namespace vh
