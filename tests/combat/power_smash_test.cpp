/*
 * Checks the effects a smash leaves when the warrior belongs to another client. Skills arrive by
 * message, CheckCreateSmashEffects is called directly, and the clones found in the scene are
 * counted and measured. One blast comes with the call and the others follow in time, so the moment
 * of looking matters.
 */
#include "backend/message.h"
#include "combat/warrior/warrior_controller.h"
#include "core/stats/all_stats.h"
#include "engine/physics/rigid_body.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// Cy, another client's warrior, smashes with a sword in view of this client's camera.
struct PowerSmash : testing::Test {
    PowerSmash() {
        AllStats::LoadNow();
        Game.Make(R"(<Object name="camera" position="0 1 -8"><Camera/></Object>)");
        Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="100 1 100"/></Object>)");
        Cy = Game.Make(R"(<Object name="Cy" extends="Remote Player"/>)");
        Cy->Get<PlayerStatsEquips>()->SetWeapon("wooden sword");
        // Half a second lets her settle on the floor, whose top is at y 0, before positions are
        // measured.
        Game.RunSeconds(0.5);
    }
    void Learn(const char* skill, int levels) {
        for (int i = 0; i < levels; ++i)
            NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message("skillUp", "Cy", skill));
    }
    // Finds what exists at this moment; an effect already gone is not counted.
    static std::vector<Ref<Object>> Made(const char* name) {
        return Object::FindAllNamed(std::string(name) + "(Clone)");
    }

    TestGame Game;
    Ref<Object> Cy;
};

TEST_F(PowerSmash, BlastsSpreadBeforeTheWarriorOneAfterAnother) {
    Learn("exploding smash", 3);
    Cy->SetScaleX(-1);
    // Her own blasts would push her too.
    Cy->Get<RigidBody>()->IsKinematic = true;
    Game.RunFrames();
    Cy->Get<WarriorController>()->CheckCreateSmashEffects();
    // The first blast is made within the call, before a frame runs. The other two, one for each
    // further level, come between 0.1 and 0.35 seconds.
    ASSERT_EQ(Made("Exploding Smash").size(), 1u);
    Game.RunSeconds(0.1);
    EXPECT_EQ(Made("Exploding Smash").size(), 1u);
    Game.RunSeconds(0.25);
    const std::vector<Ref<Object>> blasts = Made("Exploding Smash");
    ASSERT_EQ(blasts.size(), 3u);
    // Facing left, the later blasts go to the left; the breathing arm moves the weapon a little meanwhile.
    const Vec3 first = blasts[0]->Position();
    EXPECT_NEAR(blasts[1]->Position().x - first.x, -1, 0.05f);
    EXPECT_NEAR(blasts[1]->Position().z - first.z, 1.5f, 0.05f);
    EXPECT_NEAR(blasts[2]->Position().x - first.x, -1, 0.05f);
    EXPECT_NEAR(blasts[2]->Position().z - first.z, -1.5f, 0.05f);
    EXPECT_TRUE(Made("Poison Smash").empty());
    EXPECT_TRUE(Made("Lava Splash").empty());
}

TEST_F(PowerSmash, PoisonAndLavaGrowWithTheirSkillsAndShowEvenUnseen) {
    // Forty units to the side takes her out of the view of a camera at x 0.
    Cy->SetPosition({40, 0, 0});
    Learn("poison smash", 2);
    Learn("lava smash", 3);
    Game.RunFrames();
    // Read after a frame has run, since she was just moved, and before the effects start, so that
    // the cloud's height is compared with where she stood.
    const float feet = Cy->Position().y;
    Cy->Get<WarriorController>()->CheckCreateSmashEffects();
    Game.RunSeconds(0.5);
    EXPECT_TRUE(Made("Exploding Smash").empty());
    ASSERT_EQ(Made("Poison Smash").size(), 1u);
    const Ref<Object> cloud = Made("Poison Smash")[0];
    EXPECT_NEAR(cloud->Position().y, feet - 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(cloud->Scale().x, 0.2f + 0.7f);
    ASSERT_EQ(Made("Lava Splash").size(), 1u);
    EXPECT_FLOAT_EQ(Made("Lava Splash")[0]->Scale().x, 1.1f);
}

}  // namespace
}  // namespace vh::test
