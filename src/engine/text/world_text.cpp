/*
 * Lays out a text in world units when it is first needed and draws its glyphs through the object's
 * matrix. Changes merely mark the layout stale; Size, WorldBounds and Draw all reach it through
 * Layout, which rebuilds it at most once per change. Zooming alters just the density given to
 * Quads, so the lines are not broken anew.
 */
#include "engine/text/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float UnitsPerFontSize = 0.1f;
/// The text moves by fractions of a pixel, so it stays sharp only if its glyphs are finer than the screen.
constexpr float Oversampling = 1.25f;
/// Glyphs are drawn at only this many sizes for each doubling, so that zooming does not flood the atlas.
constexpr float DensitiesPerDoubling = 2;

}  // namespace

VH_DESCRIBE(WorldText, Renderer, m_Text, m_FontSize, m_Rich, m_Bold, m_WrapWidth, m_Horizontal, m_Vertical, m_Outline,
            m_OutlineTint)

void WorldText::Show(std::string_view text, bool rich) {
    if (text == m_Text && rich == m_Rich) return;
    m_Text = text;
    m_Rich = rich;
    m_Stale = true;
}

void WorldText::SetFontSize(float size) {
    m_FontSize = size;
    m_Stale = true;
}

TextLayout& WorldText::Layout() const {
    if (std::exchange(m_Stale, false)) {
        const float size = m_FontSize * UnitsPerFontSize;
        const TextStyle style{.Size = size,
                              .Bold = m_Bold,
                              .Rich = m_Rich,
                              .Wrap = m_WrapWidth > 0,
                              .Horizontal = m_Horizontal,
                              .Vertical = m_Vertical,
                              .OutlineWidth = m_Outline * size,
                              .OutlineTint = m_OutlineTint};
        // The box has no height, so the text is aligned about y = 0: a top-aligned one hangs below
        // the position, a middle one straddles it. Without wrapping the same holds for x.
        m_Layout.Set(m_Text, style, {m_WrapWidth, 0});
    }
    return m_Layout;
}

Vec2 WorldText::Size() const { return Layout().Size(); }

// Vertical shares count from the top while y points up, so Top gives 1 and Bottom 0.
Vec2 WorldText::Pivot() const { return {ShareOf(m_Horizontal), 1 - ShareOf(m_Vertical)}; }

Bounds WorldText::WorldBounds() const {
    return Bounds{Vec3((0.5f - Pivot()) * Size(), 0), Vec3(Size() / 2.0f, 0)}.Transformed(WorldMatrix());
}

float WorldText::Density() const {
    const Ref<Camera> camera = Camera::Main();
    const float pixelsPerUnit = camera ? Screen::Size().y / (2 * camera->Size) : PixelsPerUnit;
    const float wanted = pixelsPerUnit * std::abs(WorldScale().y) * Oversampling;
    // Rounds up to a half step between powers of two, so glyphs are not coarser than wanted. For
    // 100, log2 is about 6.64; doubled and rounded up it is 14, which gives 2^7 = 128.
    return std::exp2(std::ceil(std::log2(wanted) * DensitiesPerDoubling) / DensitiesPerDoubling);
}

void WorldText::Draw(Batch& batch) const {
    const Mat4 matrix = TheObject()->DrawMatrix();
    // The layout's box starts at x = 0, so a wrapped text is moved left by the pivot's share of
    // its width to stand about the position.
    const float left = m_WrapWidth * Pivot().x;
    const auto at = [&](float x, float y) { return Vec3(matrix * Vec4(x - left, y, 0, 1)); };
    for (const GlyphQuad& quad : Layout().Quads(Density())) {
        batch.Quad(quad.Page.get(),
                   {at(quad.Min.x, quad.Min.y), at(quad.Max.x, quad.Min.y), at(quad.Max.x, quad.Max.y),
                    at(quad.Min.x, quad.Max.y)},
                   {quad.UvAtMin, quad.UvAtMax}, quad.Tint);
    }
}

}  // namespace vh
