/*
 * Draws a sprite, or a plain tinted area, into its element's rectangle. The tint is combined with
 * the widget's shade only while painting, so neither overwrites the other.
 */
#include "engine/ui/ui_image.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_painter.h"

namespace vh {

VH_DESCRIBE(UiImage, UiVisual, Sprite, Hue, Multiplies, m_KeepShape, m_NeedsSprite)

Ref<UiImage> UiImage::Create(std::string name, Ref<Object> parent) {
    return Object::Create(std::move(name), parent)->Add<UiImage>();
}

void UiImage::SetTexture(std::shared_ptr<const Texture> texture) {
    Sprite = texture ? vh::Sprite::Create(std::move(texture)) : nullptr;
}

void UiImage::UseSpriteSize() {
    if (Sprite) TheRect()->SetSize(Sprite->PixelSize());
}

void UiImage::UseSpritePivot() {
    if (Sprite) TheRect()->SetPivot(Sprite->Pivot());
}

void UiImage::Paint(UiPainter& painter) {
    if (Multiplies) {
        painter.SetMultiplying(true);
        PaintOwn(painter);
        // The mode belongs to the shared overlay and lasts until it is set again, so whatever is
        // drawn next would multiply too.
        painter.SetMultiplying(false);
    } else {
        PaintOwn(painter);
    }
}

void UiImage::PaintOwn(UiPainter& painter) {
    Rect area = TheRect()->LocalRect();
    if (!Sprite) {
        if (!m_NeedsSprite) painter.Fill(area, Tint * Shade());
        return;
    }
    if (m_KeepShape) {
        const Vec2 room = area.Size() / Sprite->PixelSize();
        // A sprite of 100 by 50 in a square of 200 has room for factors 2 and 4; the smaller one
        // gives 200 by 100, centred.
        const Vec2 size = Sprite->PixelSize() * std::min(room.x, room.y);
        area = Rect::FromSize(area.Center() - size * 0.5f, size);
    }
    painter.Draw(*Sprite, area, Tint * Shade(), Hue);
}

}  // namespace vh
