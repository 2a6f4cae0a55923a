/*
 * Tests the helpers that search for the nearest living player, turn stick or mouse into a point to
 * aim at, and tell whether the pointer is over a collider. The tests place objects at known
 * positions and derive mouse positions by projecting world points through the main camera, so
 * expected results can be worked out by hand.
 */
#include "player/input/misc_helpers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/input/input_presser.h"
#include "player/stats/player_stats_equips.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

class AimPresser final : public InputPresser {
public:
    // Sets the tilt directly, so no device or input map is needed.
    void Aim(Vec2 tilt) { SetAimValue(tilt); }
};

class MiscHelpersTest : public testing::Test {
protected:
    // The type has to be registered before a template can name it as an element.
    MiscHelpersTest() { game.Register<AimPresser>(); }

    Ref<PlayerStatsEquips> Player(const std::string& name, Vec3 at, std::int32_t health = 20) {
        const auto made = game.Make(fmt::format(R"(<Object name="{}"><PlayerStatsEquips/></Object>)", name));
        made->SetPosition(at);
        game.RunFrames();
        const auto player = made->Require<PlayerStatsEquips>();
        player->SetHealth(health);
        return player;
    }

    TestGame game;
};

TEST_F(MiscHelpersTest, TheNearestLivingPlayerIsFoundWithinTheReach) {
    const auto far = Player("far", {4, 0, 0});
    // At distance 1 this is the closest of the four, so any case that found it would show that
    // zero health is not being skipped.
    Player("dead", {1, 0, 0}, 0);
    const auto near = Player("near", {0, 0, 2});
    const auto twin = Player("twin", {0, 0, -2});
    struct Case {
        float Reach;
        std::vector<Ref<PlayerStatsEquips>> Excluded;
        std::string Found;
        float Distance;
    };
    // The tie at distance 2 goes to "near", which was made first. The reach is exclusive: with a
    // reach of 2 a player at exactly 2 is not found. When nobody is found, the distance comes back
    // as the reach itself.
    const std::vector<Case> table = {
        {10, {}, "near", 2}, {10, {near}, "twin", 2}, {10, {near, twin}, "far", 4},
        {2, {}, "", 2},      {1.5f, {}, "", 1.5f},    {10, {near, twin, far}, "", 10},
    };
    for (const Case& c : table) {
        // Starts at a value no case expects, so a search that leaves the distance unset is
        // noticed.
        float distance = -1;
        const Ref<Object> found = MiscHelpers::FindNearestAlivePlayer(Vec3(0), c.Reach, distance, c.Excluded);
        EXPECT_EQ(found ? found->Name() : "", c.Found) << c.Reach;
        EXPECT_EQ(distance, c.Distance) << c.Reach;
    }
}

TEST_F(MiscHelpersTest, ABodyAimsAlongItsStickOrAtTheMouseOnTheGroundUnderItsFeet) {
    game.Make(R"(<Object name="camera" position="0 1 -10"><Camera/></Object>)");
    const auto presser =
        game.Make(R"(<Object name="archer" position="2 0.5 3"><AimPresser/></Object>)")->Require<AimPresser>();
    // The target has the archer's own height of 0.5, so the ray through its pixel meets the plane
    // at the feet in this very point.
    const Vec3 target(5, 0.5f, 6);
    game.MoveMouse(Camera::Main()->WorldToScreenPoint(target));
    const Vec3 aimed = MiscHelpers::YPlaneAimPosition(*presser);
    EXPECT_NEAR(aimed.x, target.x, 0.02f);
    EXPECT_FLOAT_EQ(aimed.y, 0.5f);
    EXPECT_NEAR(aimed.z, target.z, 0.02f);
    EXPECT_FALSE(MiscHelpers::IsAimAnalogBeingTilted(*presser));

    presser->Aim({0.5f, -1});
    EXPECT_TRUE(MiscHelpers::IsAimAnalogBeingTilted(*presser));
    // The stick wins although the mouse still points at the target. The point lies four units
    // along the tilt: x is 2 + 4 * 0.5 = 4, z is 3 - 4 * 1 = -1, and y stays 0.5.
    EXPECT_EQ(MiscHelpers::YPlaneAimPosition(*presser), Vec3(4, 0.5f, -1));
}

TEST_F(MiscHelpersTest, ThePointerIsOverAColliderOnlyWhenNoWindowCoversIt) {
    game.Make(R"(<Object name="camera" position="0 1 -10"><Camera/></Object>)");
    game.Make(R"(<Object name="canvas" extends="Canvas">
                   <Object name="window" extends="Panel" anchor="bottom-left" pivot="0 0" size="200 200"/>
                 </Object>)");
    const auto crate = game.Make(R"(<Object name="crate"><BoxCollider IsTrigger="true"/></Object>)");
    const auto collider = crate->Require<Collider>();
    game.MoveMouse(Camera::Main()->WorldToScreenPoint(Vec3(0)));
    EXPECT_TRUE(MiscHelpers::CheckForMouseOver(collider));
    game.MoveMouse(Camera::Main()->WorldToScreenPoint(Vec3(3, 0, 0)));
    EXPECT_FALSE(MiscHelpers::CheckForMouseOver(collider));

    // The crate is moved onto the ray through pixel (50, 50), which the 200 by 200 window in the
    // bottom left corner covers. The collider is under the pointer again, so only the window can
    // make the answer false.
    crate->SetPosition(Camera::Main()->ScreenPointToRay({50, 50}).At(10));
    game.MoveMouse({50, 50});
    EXPECT_FALSE(MiscHelpers::CheckForMouseOver(collider));
}

}  // namespace
}  // namespace vh::test
