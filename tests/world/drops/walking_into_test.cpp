/*
 * Lets a remote player walk against three things: coins on the ground, which he must pass without
 * moving them, and a wall and an enemy, which must stop him. He is steered as his own client would
 * steer him, by messages put into the dispatcher that carry a stick value and a position.
 */
#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "engine/physics/rigid_body.h"
#include "session/network_service.h"
#include "support/test_game.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

/// Cy, another client's player, walks to the right along the ground at x = -2 towards whatever stands at x = 0.
struct WalkingInto : testing::Test {
    WalkingInto() {
        AllStats::LoadNow();
        Game.Make(R"(<Object name="camera" position="0 1 -8"><Camera/></Object>)");
        Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="100 1 100"/></Object>)");
        Cy = Game.Make(R"(<Object name="Cy" extends="Remote Player" position="-2 0.1 0"/>)");
        Game.RunSeconds(0.5);
    }
    /// From x = -2, for as long as a walk from one side to the other takes, as his client reports it.
    void Walk() {
        // Speed left over from the last walk is cleared, and the reported position puts him back
        // at the start.
        Cy->Require<RigidBody>()->SetVelocity(Vec3(0));
        Tell(1, {-2, 0.1f, 0});
        Game.RunSeconds(3);
        Tell(0, Cy->Position());
    }
    void Tell(float stick, Vec3 at) {
        NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(
            Message("in", "Cy", "Hor", stick, at.x, at.y, at.z));
        Game.RunFrames();
    }

    TestGame Game;
    Ref<Object> Cy;
};

TEST_F(WalkingInto, APlayerWalksThroughWhatLiesOnTheGroundWithoutMovingItAndIsStoppedByWallsAndEnemies) {
    const Ref<Object> coins = Instantiate("Item Drop", Placement(Vec3(0, 0.5f, 0)));
    coins->Require<ItemDrop>()->Init("coin", 40, "", "");
    Game.RunSeconds(1);
    // Taken once the coins have come to rest, so that their fall is not mistaken for a push.
    const Vec3 fell = coins->Position();
    Walk();
    EXPECT_GT(Cy->Position().x, 1) << "he walked on";
    EXPECT_NEAR(coins->Position().x, fell.x, 1e-3f) << "the coins lie where they fell";
    EXPECT_NEAR(coins->Position().z, fell.z, 1e-3f);

    // The enemy is kinematic, so he cannot push it aside. Each obstacle is removed before the next
    // walk, so that he meets one of them at a time.
    const struct {
        const char* What;
        const char* Xml;
    } obstacles[] = {
        {"a wall", R"(<Object name="wall" position="0 1 0"><BoxCollider Size="0.4 2 4"/></Object>)"},
        {"an enemy", R"(<Object name="enemy" layer="Enemies" position="0 0.6 0"><RigidBody IsKinematic="true"/>
                          <CapsuleCollider Radius="0.4" Height="1.2"/></Object>)"},
    };
    for (const auto& obstacle : obstacles) {
        const Ref<Object> made = Game.Make(obstacle.Xml);
        Walk();
        EXPECT_LT(Cy->Position().x, 0) << "he walked through " << obstacle.What;
        made->DestroyObject();
        Game.RunFrames();
    }
}

}  // namespace
}  // namespace vh::test
