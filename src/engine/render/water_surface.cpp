/*
 * Draws a water sheet as one tinted quad with two ripple quads over it, which share a tiling
 * picture painted on first use. The ripples move because `Draw` works out their texture
 * coordinates from the time, without storing any motion between pictures. The coordinates start
 * from world positions, so neighbouring sheets with the same current continue each other's
 * pattern.
 */
#include "engine/render/water_surface.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

struct RippleLayer {
    float TileSize, Speed, Strength;
};

// Two layers that slide over each other never show the same pattern twice.
constexpr std::array<RippleLayer, 2> RippleLayers{{{3.4f, 1, 1}, {5.3f, -0.6f, 0.45f}}};
constexpr float SwellHeight = 0.08f;

RunLocal<Asset<Texture>> RipplePicture;

/// Bright, wavering lines that tile: the places where a sum of whole waves crosses zero.
Image PaintRipples() {
    constexpr int Side = 256;
    Image image(Side, Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // One side of the picture is a full turn, and the sines take whole multiples of p, so
            // opposite edges meet without a seam.
            const Vec2 p = Vec2(column, row) * (2 * Pi / Side);
            const float wave = std::sin(3 * p.y + 0.9f * std::sin(3 * p.x + p.y) + 0.5f * std::sin(2 * p.x - 2 * p.y));
            const float gaps = glm::smoothstep(0.0f, 0.8f, std::sin(2 * p.x + 2.5f * std::sin(2 * p.y) + p.y));
            const float line = 1 - glm::smoothstep(0.1f, 0.35f, std::abs(wave));
            image.Set(column, row, Pixel::From(Colors::White.WithAlpha(line * gaps)));
        }
    }
    return image;
}

const Texture* RippleTexture() {
    if (!*RipplePicture) {
        *RipplePicture = Texture::Create(PaintRipples());
        (*RipplePicture)->SetRepeats(true);
    }
    return RipplePicture->get();
}

}  // namespace

VH_DESCRIBE(WaterSurface, Renderer, Size, Water, Ripples, Flow)

Bounds WaterSurface::WorldBounds() const {
    return Bounds{Vec3(0), Vec3(Size.x, 0, Size.y) * 0.5f}.Transformed(WorldMatrix());
}

void WaterSurface::Draw(Batch& batch) const {
    const Bounds sheet = WorldBounds();
    const Vec3 min = sheet.Min(), max = sheet.Max();
    const float level = sheet.Center.y;
    const std::array<Vec3, 4> corners{
        {{min.x, level, min.z}, {max.x, level, min.z}, {max.x, level, max.z}, {min.x, level, max.z}}};
    batch.Quad(nullptr, corners, {}, Water);

    for (const RippleLayer& layer : RippleLayers) {
        const double time = Time::Now() * layer.Speed;
        const glm::dvec2 travelled = glm::dvec2(Flow) * time + glm::dvec2(0, SwellHeight * std::sin(time));
        // Whole tiles are dropped while still in double, so a long run does not cost the float
        // coordinates their precision. On a repeating texture the dropped tiles make no
        // difference.
        const Vec2 shift = glm::fract(travelled / static_cast<double>(layer.TileSize));
        // A sheet from -2 to 2 spans about -0.59 to 0.59 on a tile of 3.4 before the shift, which
        // is why the texture must repeat.
        const UvRect uv{Vec2(min.x, min.z) / layer.TileSize - shift, Vec2(max.x, max.z) / layer.TileSize - shift};
        batch.Quad(RippleTexture(), corners, uv, Ripples.WithAlpha(Ripples.a * layer.Strength));
    }
}

}  // namespace vh
