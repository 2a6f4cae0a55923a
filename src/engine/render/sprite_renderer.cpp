/*
 * Places a sprite by its pivot as a parallelogram, which FrameIn builds for bounds and drawing
 * alike. Without a set size it is drawn as one quad; with one, both axes are cut into borders and
 * middle, and each pair of slices becomes a quad.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/base/time.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr int MostTiles = 256;
constexpr double WindSpeed = 1.6;
// Neighbours bend a little after each other, so that a gust seems to pass through.
constexpr double WindWavesPerUnit = 0.7;

/// A stretch along one axis: of the drawn size, and of the sprite that fills it, both from 0 to 1.
struct Slice {
    float From, To, SourceFrom, SourceTo;
};

/// Cuts one axis into its two borders and what lies between. All lengths are in the sprite's pixels.
template <class Visit>
void ForEachSlice(float drawn, float own, Vec2 borders, SpriteFill fill, Visit visit) {
    // Written this way round, the test also turns away a NaN.
    if (!(drawn > 0)) return;
    const Vec2 source = borders / own;
    // Borders that do not fit shrink in proportion: 6 and 2 drawn at 4 take 0.75 and 0.25, which
    // leaves no middle.
    const Vec2 ends = borders / std::max(drawn, borders.x + borders.y);
    const float middle = 1 - ends.x - ends.y, sourceMiddle = 1 - source.x - source.y;
    if (ends.x > 0) visit(Slice{0, ends.x, 0, source.x});
    if (ends.y > 0) visit(Slice{1 - ends.y, 1, 1 - source.y, 1});
    if (middle <= 0) return;

    const bool tiled = fill == SpriteFill::Tiled && sourceMiddle > 0;
    // A tile as a share of the drawn length. With own length 10, borders of 2 and drawn length 25,
    // the middle is 0.84 and a tile 0.24: three whole ones, then half a one that shows only half
    // of the source. The lower limit keeps the number of steps near MostTiles on long stretches.
    const float tile = tiled ? std::max(sourceMiddle * own / drawn, middle / MostTiles) : middle;
    for (float done = 0; done < middle; done += tile) {
        const float length = std::min(tile, middle - done);
        visit(Slice{ends.x + done, ends.x + done + length, source.x, source.x + sourceMiddle * length / tile});
    }
}

}  // namespace

VH_DESCRIBE(SpriteRenderer, Renderer, Sprite, m_Size, Fill, FlipX, FlipY, Flat, Sway)

Vec2 SpriteRenderer::Size() const { return m_Size ? *m_Size : Sprite ? Sprite->Size() : Vec2(0); }

void SpriteRenderer::ShowPicture(Asset<Texture> picture) {
    // Size() falls back on the sprite's own size, so it must be fixed before the sprite is
    // replaced.
    if (Sprite) m_Size = Size();
    Sprite = vh::Sprite::Create(std::move(picture), Sprite ? Sprite->Pivot() : Vec2(0.5f));
    Fill = SpriteFill::Stretched;
}

SpriteRenderer::Frame SpriteRenderer::FrameIn(const Mat4& toWorld, float lean) const {
    // A negative size reverses an edge while the pivot stays in place, so flipping mirrors the
    // sprite about its pivot.
    const Vec2 size = Size() * Vec2(FlipX ? -1 : 1, FlipY ? -1 : 1);
    const Vec3 across = Vec3(toWorld[0]) * size.x;
    Vec3 up = Vec3(Flat ? toWorld[2] : toWorld[1]) * size.y;
    // Shifts each point by its height above the pivot, which itself stays put. An edge without
    // height does not lean.
    up.x += lean * up.y;
    return {Vec3(toWorld[3]) - across * Sprite->Pivot().x - up * Sprite->Pivot().y, across, up};
}

float SpriteRenderer::Lean() const {
    if (Sway == 0 || Rendering::Shader() == ShaderQuality::Low) return 0;
    // Subtracting x delays the wave further right, so gusts travel toward larger x.
    return Sway * static_cast<float>(std::sin(Time::Now() * WindSpeed - Position().x * WindWavesPerUnit));
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!Sprite) return {Position(), Vec3(0)};
    const Frame frame = FrameIn(WorldMatrix(), 0);
    // The edges may slant or point backwards, so the half extents add up their absolute parts.
    return {frame.Corner + (frame.Across + frame.Up) * 0.5f, (glm::abs(frame.Across) + glm::abs(frame.Up)) * 0.5f};
}

void SpriteRenderer::Draw(Batch& batch) const {
    if (!Sprite) return;
    const Frame frame = FrameIn(TheObject()->DrawMatrix(), Lean());
    const auto drawPart = [&](Slice x, Slice y) {
        const auto at = [&](float u, float v) { return frame.Corner + frame.Across * u + frame.Up * v; };
        const UvRect& whole = Sprite->Uv();
        const UvRect part{glm::mix(whole.Min, whole.Max, Vec2(x.SourceFrom, y.SourceFrom)),
                          glm::mix(whole.Min, whole.Max, Vec2(x.SourceTo, y.SourceTo))};
        batch.Quad(*Sprite, {at(x.From, y.From), at(x.To, y.From), at(x.To, y.To), at(x.From, y.To)}, part);
    };
    if (!m_Size) return drawPart({0, 1, 0, 1}, {0, 1, 0, 1});

    // The frame already carries the sign of a negative size, so the slices are measured without
    // it.
    const Vec2 drawn = glm::abs(*m_Size) * PixelsPerUnit, own = Sprite->PixelSize();
    const SpriteBorder& border = Sprite->Border();
    ForEachSlice(drawn.y, own.y, {border.Bottom, border.Top}, Fill, [&](Slice y) {
        ForEachSlice(drawn.x, own.x, {border.Left, border.Right}, Fill, [&](Slice x) { drawPart(x, y); });
    });
}

}  // namespace vh
