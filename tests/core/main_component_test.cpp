/*
 * Runs the main component in small scenes made for the purpose and checks what it controls: the
 * one-time load of required assets, rendering quality, the cursor, the front camera and who may
 * hit whom. The fixture supplies sprites and scenes as text, and the tests load them to bring the
 * component to life. The hit rules and the ground check need their own objects and use a separate
 * test game. Load state and listeners are read through static members, so they are not tied to a
 * single scene.
 */
#include "core/main.h"

#include "core/helpers/wall_ground_checker.h"
#include "core/stats/all_stats.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/rendering.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "support/test_game.h"

namespace vh {
namespace {

// Has no behaviour of its own; being a cursor target is all the cursor test needs.
class Signpost final : public Component, public CursorTarget {};

class MainTest : public testing::Test {
protected:
    MainTest() {
        // The content below uses this type by name, so it must be known before a scene that holds
        // it is loaded.
        Game.Register<Signpost>();
        // Both sprite names come down to "pointer" without their prefix. "Test sheet" covers just
        // one of them and loads, while "Clash" covers both and must fail.
        Game.AddContent(R"(<Bundle>
            <Sprite name="weapons-pointer" labels="Test sheet, Clash" Texture="normal cursor" Rect="0 0 8 8"/>
            <Sprite name="shoes-pointer" labels="Clash" Texture="normal cursor" Rect="0 0 8 8"/>
            <Scene name="Plain">
              <Object name="camera"><Camera/><Main Equips_asset="Test sheet"/>
                <Object name="front"><Camera Size="1"/><FrontCamera/></Object>
              </Object>
              <Object name="sign"><BoxCollider IsTrigger="true"/><Signpost/></Object>
            </Scene>
            <Scene name="Test Flashback"><Object name="camera"><Camera PostProcessing="true"/><Main/></Object></Scene>
        </Bundle>)");
    }

    test::TestGame Game;
};

TEST_F(MainTest, LoadsTheRequiredAssetsOnceThoughItsSceneEnds) {
    int announcements = 0;
    // Tied to the run and not to a scene object, so the listener is still there after the scene
    // changes below.
    Main::RequiredAssetsLoadedDispatcher->Add(TheRun(), [&] { ++announcements; });
    Game.LoadScene("Plain");
    EXPECT_FALSE(Main::GetEquipSprite("pointer"));
    // Leaves the first scene while its load is still under way. The load has to finish all the
    // same.
    Game.LoadScene("Test Flashback");
    ASSERT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));

    EXPECT_EQ(Main::RequiredAssetsLoadPercent(), 1);
    ASSERT_TRUE(Main::GetEquipSprite("pointer"));
    EXPECT_EQ(Main::GetEquipSprite("weapons-pointer"), Main::GetEquipSprite("pointer"));
    EXPECT_EQ(Main::FireUIWeaponIcon()->Name(), "flame icon");

    Game.LoadScene("Plain");
    // A second visit brings another Main into being, and the wait gives it time to announce the
    // assets again if it were going to.
    Game.RunSeconds(1);
    EXPECT_EQ(announcements, 1);
}

TEST_F(MainTest, TwoSpritesOfOneNameStopTheLoad) {
    // Has to exist before the load starts, so that the error counts as expected. The wait below is
    // bounded because the load never completes.
    const test::ExpectedError clash("share a name");
    Game.Make(R"(<Object name="camera"><Camera/><Main Equips_asset="Clash"/></Object>)");
    EXPECT_FALSE(Game.RunUntil(Main::RequiredAssetsLoaded, 2));
}

TEST_F(MainTest, FollowsTheQualityLevel) {
    Rendering::SetQualityLevel(0);
    Game.LoadScene("Plain");
    Game.RunFrames();
    EXPECT_EQ(Screen::RenderScale(), 0.5f);
    EXPECT_FALSE(Camera::Main()->PostProcessing);
    Rendering::SetQualityLevel(4);
    // No frame is run after the level changes, so render scale and post-processing must follow at
    // once.
    EXPECT_EQ(Screen::RenderScale(), 1);
    EXPECT_TRUE(Camera::Main()->PostProcessing);

    Game.LoadScene("Test Flashback");
    Game.RunFrames();
    Rendering::SetQualityLevel(1);
    // This scene's camera was set up with post-processing, and level 1 leaves it on although
    // anti-aliasing is off.
    EXPECT_TRUE(Camera::Main()->PostProcessing);
    EXPECT_EQ(Camera::Main()->AntiAliasing, AntiAliasingMode::None);
}

TEST_F(MainTest, TheCursorAsksOverATarget) {
    Game.LoadScene("Plain");
    // The sign lies under the middle of the screen; the point near the corner has nothing under it
    // and brings the normal cursor back.
    for (const auto& [point, cursor] :
         {std::pair(Screen::Size() / 2.0f, "question mark cursor"), {Vec2(9), "normal cursor"}}) {
        Game.MoveMouse(point);
        Game.RunFrames();
        EXPECT_EQ(Screen::Cursor(), Assets::Get<Texture>(cursor));
    }
}

TEST_F(MainTest, TheFrontCameraAlternatesOnlyWithTransparencyOn) {
    Game.LoadScene("Plain");
    EXPECT_FALSE(Object::Find("front"));

    // The setting takes effect when a scene loads, so the scene is loaded again after the change.
    Preferences::Set("transparency", 1);
    Game.LoadScene("Plain");
    Game.RunFrames();
    const Ref<Camera> front = Object::Find("front")->Get<Camera>();
    const bool wasOn = front->IsEnabled();
    Game.RunFrames();
    // The camera switches on and off from frame to frame, so the test compares with the state
    // before and doesn't assume which comes first.
    EXPECT_NE(front->IsEnabled(), wasOn);
    // The front camera was given a size of 1 in the scene and must take over the main camera's.
    EXPECT_EQ(front->Size, Camera::Main()->Size);
}

TEST(MainHitRules, PlayersFightOnlyWhereTheyMayAndNeverTheirGuild) {
    test::TestGame game;
    game.AddContent(R"(<Bundle><Scene name="Area 4"/><Scene name="Area 1"/></Bundle>)");
    const Operation<> tables = AllStats::LoadAllStats();
    // The stat tables have to be loaded before the players with their stats and equipment are
    // made.
    ASSERT_TRUE(game.WaitUntil([&] { return AllStats::AreAllStatsLoaded(); }));
    game.LoadScene("Area 4");
    const auto player = [&](const char* name) {
        const Ref<Object> made = game.Make(
            fmt::format(R"(<Object name="{}" tag="Player"><PlayerStatsEquips/><PlayerOtherData/></Object>)", name));
        // The last check moves to another scene, and the same two players must still be there.
        made->KeepAcrossScenes();
        made->Get<PlayerStatsEquips>()->SetHealth(10);
        return made->Get<PlayerOtherData>();
    };
    const auto ada = player("Ada"), bob = player("Bob");
    const Ref<Object> crab = game.Make(R"(<Object name="crab" tag="Enemy"/>)"), rock = game.Make("<Object/>");
    EXPECT_TRUE(Main::WillPVPHit(*ada, *bob));
    EXPECT_FALSE(Main::WillPVPHit(*ada, *ada));
    bob->SetGuild("Owls");
    // One player in a guild and one in none still fight; a shared guild is what spares them.
    EXPECT_TRUE(Main::ShouldHitObject(*ada, *bob));
    ada->SetGuild("Owls");
    EXPECT_FALSE(Main::ShouldHitObject(*ada, *bob));
    EXPECT_TRUE(Main::ShouldHitObject(*ada, *crab));
    // The rock has no tag, so it is neither a foe nor a player and isn't hit.
    EXPECT_FALSE(Main::ShouldHitObject(*ada, *rock));
    // Bob leaves the guild first, so that his health alone decides the next check.
    bob->SetGuild("");
    bob->Get<PlayerStatsEquips>()->SetHealth(0);
    EXPECT_FALSE(Main::WillPVPHit(*ada, *bob)) << "The dead are left alone.";
    bob->Get<PlayerStatsEquips>()->SetHealth(5);
    EXPECT_TRUE(Main::WillPVPHit(*ada, *bob));
    game.LoadScene("Area 1");
    // Both are alive and share no guild, so only the scene can be what stops the hit here.
    EXPECT_FALSE(Main::WillPVPHit(*ada, *bob));
}

TEST(WallGroundChecker, FindsGroundJustBelowButNotWater) {
    test::TestGame game;
    const Ref<Object> floor =
        game.Make(R"(<Object name="floor" position="0 1 0"><BoxCollider Size="9 1 9"/></Object>)");
    // The floor's top is at 1.5 and the body's underside at 2.08 - 0.5 = 1.58. That gap of 0.08
    // still counts as standing, while the 0.1 tried below does not.
    const auto body =
        game.Make(R"(<Object name="body" position="2 2.08 0"><BoxCollider Size="1 1 1"/></Object>)")->Get<Collider>();
    Vec3 point;
    EXPECT_EQ(WallGroundChecker::GetCurrentGround(body, point), floor->Get<Collider>());
    EXPECT_NEAR(Distance(point, {2, 1.5f, 0}), 0, 0.001);

    body->SetPosition(2, 2.1f, 0);
    EXPECT_FALSE(WallGroundChecker::IsOnGround(body));
    // The body now rests exactly on the floor, so the layer is the only reason left for finding no
    // ground.
    body->SetPosition(2, 2, 0);
    floor->SetLayer("Water");
    EXPECT_FALSE(WallGroundChecker::GetCurrentGround(body, point));
    // A failed search resets the point to zero instead of leaving the earlier hit in it.
    EXPECT_EQ(point, Vec3(0));
}

}  // namespace
}  // namespace vh
