#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

/// Plants the ground that the camera shows past an area's fences ("edge west", "edge east", "edge front"), so that the
/// walked ground ends at a wood, a wall or a yard rather than in more empty field. Tall drawings stand beyond the side
/// fences and low ones in front, where anything tall would hide the player. The same area is planted alike every time.
class BorderPlanting final : public Component {
public:
    void Describe(Members& members) override;

    /// Beyond the side fences; trees, pillars, pipes.
    std::vector<Asset<Sprite>> Tall_sprites;
    /// In front of the front fence; bushes, stones, flowers.
    std::vector<Asset<Sprite>> Low_sprites;
    /// Between two planted drawings, in world units; each is moved a little off its place in the grid.
    float Spacing = 2.6f;
    /// The share of places in the grid left empty.
    float Gaps = 0.2f;

private:
    void OnStart() override;
    /// Plants the rectangle from `low` to `high` on the ground, in x and z.
    void Plant(Vec2 low, Vec2 high, float ground, const std::vector<Asset<Sprite>>& sprites, bool shadows);

    int Planted = 0;
};

}  // namespace vh
