/*
 * Turns rectangles, sprites and text given in an object's own units into tinted, clipped quads on
 * the screen. Bordered sprites are first cut into nine pieces, and trimmed ones are reduced to
 * what their sheet holds. All of them end in the Quad that takes a texture, which applies the
 * tint, transform and clip. Copies of a painter have their own transform, clip and tint but share
 * the overlay.
 */
#include "engine/ui/ui_painter.h"

#include <glm/common.hpp>

#include "engine/text/text_layout.h"

namespace vh {
namespace {

/// Text that grows or shrinks is rasterised at these steps only, or an animation would fill the glyph pages.
constexpr float TextZoomStep = 0.25f;
constexpr float MaxTextZoom = 4;

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so an edge does not round
// differently when it crosses the origin.
Vec2 Snapped(Vec2 point) { return glm::floor(point + 0.5f); }

}  // namespace

void UiPainter::SetTransform(const Mat4& toScreen) {
    // The matrix is stored by columns: the first two are the object's axes on the screen, the last
    // is its origin.
    AxisX = toScreen[0];
    AxisY = toScreen[1];
    Origin = toScreen[3];
}

void UiPainter::ClipToScreen(const Rect& area) {
    const Rect snapped{Snapped(area.Min), Snapped(area.Max)};
    Clip = Clip ? Clip->Intersection(snapped) : snapped;
}

void UiPainter::ClipTo(const Rect& area) {
    const Vec2 a = ToScreen(area.Min), b = ToScreen(area.Max);
    // A mirrored object swaps its corners on the screen, so they are sorted again.
    ClipToScreen({glm::min(a, b), glm::max(a, b)});
}

void UiPainter::Fill(const Rect& area, Color tint) { Quad(nullptr, area, {}, tint, 0, true); }

void UiPainter::Draw(const Sprite& sprite, const Rect& area, Color tint, float hue) {
    const SpriteBorder& border = sprite.Border();
    if (border.Left + border.Right + border.Bottom + border.Top > 0) return DrawSliced(sprite, area, tint, hue);
    Quad(sprite, area, sprite.Uv(), tint, hue, false);
}

void UiPainter::Draw(TextLayout& text, Vec2 corner, Color tint) {
    // With a canvas scale of 2 and axes 2.6 long, the zoom is 1.3, which goes to the step 1.25 and
    // gives a density of 2.5.
    const float zoom = std::max(Length(AxisX), Length(AxisY)) / CanvasScale;
    const float density =
        CanvasScale * std::clamp(std::round(zoom / TextZoomStep) * TextZoomStep, TextZoomStep, MaxTextZoom);
    UiPainter letters = *this;
    letters.Origin = Snapped(ToScreen(corner));
    // ToScreen has already put the shift into the origin, and it would otherwise count twice.
    letters.Shift = Vec2(0);
    for (const GlyphQuad& glyph : text.Quads(density)) {
        letters.Quad(glyph.Page.get(), {glyph.Min, glyph.Max}, {glyph.UvAtMin, glyph.UvAtMax}, glyph.Tint * tint, 0,
                     false);
    }
}

void UiPainter::DrawSliced(const Sprite& sprite, const Rect& area, Color tint, float hue) {
    const Vec2 low{sprite.Border().Left, sprite.Border().Bottom}, high{sprite.Border().Right, sprite.Border().Top};
    // Borders shrink only where they do not fit: 30 on each side in a width of 40 gives 40 / 60,
    // so each takes 20. The inner maximum avoids a division by zero on an axis without borders.
    const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, 1.0f), 1.0f);
    const UvRect& uv = sprite.Uv();
    const Vec2 uvPerPixel = (uv.Max - uv.Min) / sprite.PixelSize();
    const Vec2 cuts[] = {area.Min, area.Min + low * squeeze, area.Max - high * squeeze, area.Max};
    const Vec2 uvCuts[] = {uv.Min, uv.Min + low * uvPerPixel, uv.Max - high * uvPerPixel, uv.Max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Neighbouring pieces share their cuts, and snapping sends a shared edge to the same
            // pixel on both sides, which avoids seams.
            Quad(sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                 {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}}, tint, hue, true);
        }
    }
}

void UiPainter::Quad(const Sprite& sprite, Rect area, UvRect uv, Color tint, float hue, bool snap) {
    if (sprite.IsTrimmed()) {
        // Both ends are worked out from the untrimmed span, so it is kept before the first end is
        // overwritten.
        const UvRect whole = uv;
        for (int axis = 0; axis < 2; ++axis) {
            float from = 0, to = 1;
            if (!KeptShare(whole.Min[axis], whole.Max[axis], sprite.Kept().Min[axis], sprite.Kept().Max[axis], from,
                           to)) {
                return;
            }
            const float low = area.Min[axis], high = area.Max[axis];
            // Area and texture shrink by the same shares, so the picture is not stretched: shares
            // of 0.25 and 0.75 turn 0 to 100 into 25 to 75.
            area.Min[axis] = Lerp(low, high, from);
            area.Max[axis] = Lerp(low, high, to);
            uv.Min[axis] = Lerp(whole.Min[axis], whole.Max[axis], from);
            uv.Max[axis] = Lerp(whole.Min[axis], whole.Max[axis], to);
        }
    }
    Quad(&sprite.Sheet(), area, uv, tint, hue, snap);
}

void UiPainter::Quad(const Texture* texture, const Rect& area, const UvRect& uv, Color tint, float hue, bool snap) {
    tint = tint * Tint;
    if (area.IsEmpty() || tint.a <= 0) return;
    std::array corners{area.Min, Vec2(area.Max.x, area.Min.y), area.Max, Vec2(area.Min.x, area.Max.y)};
    // Rounding the corners of a turned quad would bend it, and two opposite corners no longer give
    // its bounds, so both snapping and the early exit are for upright ones.
    const bool isUpright = AxisX.y == 0 && AxisY.x == 0;
    for (Vec2& corner : corners) corner = snap && isUpright ? Snapped(ToScreen(corner)) : ToScreen(corner);
    if (Clip && isUpright) {
        const Rect covered{glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
        if (covered.Intersection(*Clip).IsEmpty()) return;
    }
    // The clip is set for each quad because other painters draw to the same overlay with clips of
    // their own.
    Target.SetClip(Clip);
    Target.Quad(texture, corners, uv, tint, hue);
}

}  // namespace vh
