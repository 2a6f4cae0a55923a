#pragma once

#include <optional>

#include "engine/render/overlay.h"
#include "engine/render/sprite.h"

namespace vh {

class TextLayout;

/// Draws in one object's own units. A child starts with a copy of its parent's painter.
class UiPainter {
public:
    UiPainter(Overlay& overlay, float canvasScale) : Target(overlay), CanvasScale(canvasScale) {}

    void SetTransform(const Mat4& toScreen);
    /// Narrows the clip to an area in screen pixels.
    void ClipToScreen(const Rect& area);
    void ClipTo(const Rect& area);
    /// What is drawn until this is called again multiplies what lies under it, or covers it.
    void SetMultiplying(bool multiplying) { Target.SetMultiplying(multiplying); }

    void Fill(const Rect& area, Color tint);
    /// A sprite with a border keeps its corners' size.
    void Draw(const Sprite& sprite, const Rect& area, Color tint, float hue = 0);
    /// `corner` is the lower left corner of the layout's box.
    void Draw(TextLayout& text, Vec2 corner, Color tint);

    /// Multiplies every colour.
    Color Tint;
    /// Moves everything, in the canvas's units.
    Vec2 Shift{0};

private:
    Vec2 ToScreen(Vec2 point) const { return Origin + Shift * CanvasScale + AxisX * point.x + AxisY * point.y; }
    void DrawSliced(const Sprite& sprite, const Rect& area, Color tint, float hue);
    /// Draws only the part of the sprite that its sheet keeps.
    void Quad(const Sprite& sprite, Rect area, UvRect uv, Color tint, float hue, bool snap);
    void Quad(const Texture* texture, const Rect& area, const UvRect& uv, Color tint, float hue, bool snap);

    Overlay& Target;
    float CanvasScale;
    std::optional<Rect> Clip;
    Vec2 Origin{0}, AxisX{1, 0}, AxisY{0, 1};
};

}  // namespace vh
