#include "world/areas/border_planting.h"

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

/// How far past the fences the ground is drawn, less a little, as area_parts describes.
constexpr float SideReach = 15;
constexpr float FrontReach = 13;
/// Kept free outside a fence, so that what stands there does not lean over the walked ground.
constexpr float TallClearance = 1.6f;
constexpr float LowClearance = 0.8f;
/// How far off its place in the grid a drawing may stand, as a share of the spacing.
constexpr float Jitter = 0.35f;

/// A number from 0 to 1 that depends only on the place and the draw, so that planting is the same on every client.
float Scatter(int x, int z, int draw) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u ^
                      static_cast<std::uint32_t>(draw) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

Bounds FenceBounds(std::string_view name) {
    const Ref<Object> fence = Object::Find(name);
    if (!fence) throw GameError("BorderPlanting needs the fence \"{}\".", name);
    return fence->Require<Collider>()->WorldBounds();
}

}  // namespace

VH_DESCRIBE(BorderPlanting, Component, Tall_sprites, Low_sprites, Spacing, Gaps)

void BorderPlanting::OnStart() {
    if (Spacing <= 0) throw GameError("BorderPlanting needs a spacing above 0.");
    const Bounds west = FenceBounds("edge west"), east = FenceBounds("edge east"), front = FenceBounds("edge front");
    // Every area's fences stand on its ground.
    const float ground = front.Min().y;
    const float nearest = front.Min().z - FrontReach, farthest = std::max(west.Max().z, east.Max().z);
    Plant({west.Min().x - SideReach, nearest}, {west.Min().x - TallClearance, farthest}, ground, Tall_sprites, true);
    Plant({east.Max().x + TallClearance, nearest}, {east.Max().x + SideReach, farthest}, ground, Tall_sprites, true);
    Plant({west.Min().x - TallClearance, nearest}, {east.Max().x + TallClearance, front.Min().z - LowClearance}, ground,
          Low_sprites, false);
}

void BorderPlanting::Plant(Vec2 low, Vec2 high, float ground, const std::vector<Asset<Sprite>>& sprites, bool shadows) {
    if (sprites.empty()) return;
    const int columns = static_cast<int>(std::floor((high.x - low.x) / Spacing));
    const int rows = static_cast<int>(std::floor((high.y - low.y) / Spacing));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The grid's cells are counted from the world's origin, so that each side draws its own numbers.
            const int x = static_cast<int>(std::floor(low.x / Spacing)) + column;
            const int z = static_cast<int>(std::floor(low.y / Spacing)) + row;
            if (Scatter(x, z, 0) < Gaps) continue;
            const Vec2 at = low + Spacing * Vec2(column + 0.5f + Jitter * (2 * Scatter(x, z, 1) - 1),
                                                 row + 0.5f + Jitter * (2 * Scatter(x, z, 2) - 1));
            const auto pick = static_cast<std::size_t>(Scatter(x, z, 3) * static_cast<float>(sprites.size()));
            const Ref<Object> planted = Object::Create("planted " + std::to_string(++Planted), TheObject());
            planted->SetPosition({at.x, ground, at.y});
            if (Scatter(x, z, 4) < 0.5f) planted->SetScaleX(-1);
            const Ref<SpriteRenderer> look = planted->Add<SpriteRenderer>();
            look->Sprite = sprites[std::min(pick, sprites.size() - 1)];
            look->CastShadows = shadows;
        }
    }
}

}  // namespace vh
