#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui_element.h"

namespace vh {

/// Fills its rectangle with a sprite, or with its tint alone when it has none.
class UiImage final : public UiVisual {
public:
    UiImage() : UiVisual(true) {}

    /// A new object with only an image, in the middle of its parent.
    static Ref<UiImage> Create(std::string name, Ref<Object> parent);

    Asset<vh::Sprite> Sprite;
    /// A share of a full turn of the colour wheel.
    float Hue = 0;
    /// Darkens what lies under it by its colour, as a coloured glass would, in place of covering it.
    bool Multiplies = false;

    /// Shows a whole texture, and follows changes to its pixels.
    void SetTexture(std::shared_ptr<const Texture> texture);

    // Both do nothing without a sprite.
    void UseSpriteSize();
    void UseSpritePivot();

    void Describe(Members& members) override;

private:
    Vec2 ContentSize() override { return Sprite ? Sprite->PixelSize() : Vec2(0); }
    void Paint(UiPainter& painter) override;
    void PaintOwn(UiPainter& painter);

    /// Fits the sprite into the middle of the rectangle undistorted.
    bool m_KeepShape = false;
    /// For a picture that is not always there: without a sprite, nothing is drawn.
    bool m_NeedsSprite = false;
};

}  // namespace vh
