#include <algorithm>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// The camera follows the player with no bounds, so what lies within a screen of the fences is seen: the ground must be
// drawn that far past them and planted, and the backdrops must stand behind all of it.

/// Half the width of the widest view: the largest camera size, on a screen of 16:9.
constexpr float SideReach = 8.0f * 16 / 9;
/// How far in front of a camera that stands at the front fence the bottom of the screen lies, in depth.
constexpr float FrontReach = 8.0f / 0.6f;
/// At least this many drawings stand on each stretch of ground past a fence.
constexpr int Planted = 8;
/// Backdrops stand far behind everything else.
constexpr float BackdropDepth = 28;

Bounds FenceOf(std::string_view name) {
    const Ref<Object> fence = Object::Find(name);
    if (!fence) throw GameError("There is no \"{}\".", name);
    return fence->Require<Collider>()->WorldBounds();
}

bool IsGround(Vec3 point) {
    for (const Ref<MeshRenderer>& mesh : Object::FindAllOfType<MeshRenderer>()) {
        if (mesh->WorldBounds().Contains(point)) return true;
    }
    return false;
}

/// Whether the backdrops, side by side, leave no gap from `from` to `to`.
bool BackdropsSpan(float from, float to) {
    std::vector<std::pair<float, float>> spans;
    for (const Ref<SpriteRenderer>& sprite : Object::FindAllOfType<SpriteRenderer>()) {
        const Bounds bounds = sprite->WorldBounds();
        if (sprite->Position().z >= BackdropDepth) spans.emplace_back(bounds.Min().x, bounds.Max().x);
    }
    std::sort(spans.begin(), spans.end());
    float reached = from;
    for (const auto& [left, right] : spans) {
        if (left > reached + 0.01f) break;
        reached = std::max(reached, right);
    }
    return reached >= to;
}

TEST(AreaSweep, EveryAreaIsDrawnWellPastItsFences) {
    for (const int area : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 90, 91, 92}) {
        SCOPED_TRACE(area);
        TestGame game;
        game.LoadScene(fmt::format("Assets/Scenes/area{}", area));
        game.RunFrames();
        const float west = FenceOf("edge west").Max().x - SideReach, east = FenceOf("edge east").Min().x + SideReach;
        const float front = FenceOf("edge front").Max().z - FrontReach, back = FenceOf("edge back").Min().z;
        // Just below the top of the ground, which lies at 1 in every area.
        for (const float x : {west, east}) {
            for (const float z : {front, back})
                EXPECT_TRUE(IsGround({x, 0.9f, z})) << "no ground at " << x << ", " << z;
        }
        EXPECT_TRUE(BackdropsSpan(west, east)) << "the backdrops leave a gap between " << west << " and " << east;
        // Past the side fences and in front, what is seen is planted, not more empty ground.
        int westward = 0, eastward = 0, ahead = 0;
        for (const Ref<SpriteRenderer>& sprite : Object::FindAllOfType<SpriteRenderer>()) {
            const Vec3 at = sprite->Position();
            westward += at.x < FenceOf("edge west").Min().x && at.x > west;
            eastward += at.x > FenceOf("edge east").Max().x && at.x < east;
            ahead += at.z < FenceOf("edge front").Min().z && at.z > front;
        }
        EXPECT_GE(westward, Planted) << "beyond the west fence";
        EXPECT_GE(eastward, Planted) << "beyond the east fence";
        EXPECT_GE(ahead, Planted) << "in front of the front fence";
    }
}

}  // namespace
}  // namespace vh::test
