/*
 * Puts small objects on a bare stage and checks the components that bring a scene to life: quality
 * switches, lamps, swaying plants, sprite sequences, fading text and cloth. The fixture loads the
 * stage, adds a camera and sets the highest quality; each test then makes its objects from XML,
 * runs the game for a counted time and looks at their state. Frames, steps and seconds are not
 * interchangeable here, as several expectations hold for an exact number of steps. Quality and
 * wall clock are static, so a test that changes them must not leave them changed.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/rendering.h"
#include "engine/render/shapes/cloth.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "support/test_game.h"
#include "world/ambience/creatures.h"
#include "world/ambience/lights.h"
#include "world/ambience/quality_gates.h"
#include "world/ambience/sprite_motion.h"
#include "world/ambience/sway.h"

namespace vh::test {
namespace {

void SetClock(int hour, int minute) {
    const UtcTime time = *DateTime{2026, 6, 1, hour, minute, 0}.ToUtc();
    // The captured moment is returned at each call, so game time may run on while the hour stays
    // put.
    Time::SetWallClock([time] { return time; });
}

/// A stage in front of a camera, at the highest quality.
struct Ambience : testing::Test {
    Ambience() {
        Game.AddContent(R"(<Bundle><Scene name="Stage"/><Scene name="Elsewhere"/>
            <Object name="Test Puff"><SpriteRenderer Sprite="rock"/></Object></Bundle>)");
        Game.LoadScene("Stage");
        Game.Make(R"(<Object name="camera" position="0 1 -8"><Camera/></Object>)");
        Rendering::SetQualityLevel(4);
        Game.RunFrames(2);
    }
    // Restores the quality only; a test that sets the clock has to release it itself.
    ~Ambience() override { Rendering::SetQualityLevel(4); }

    TestGame Game;
};

TEST_F(Ambience, AQualityDisablerTakesAwayOrSwitchesOffUpToItsLevel) {
    Rendering::SetQualityLevel(3);
    // Five ways to set up the component, all met by level 3. Without MinQuality that level is low
    // enough to act, while MEDIUM lets the object live until the level drops to 0 at the end of
    // the test.
    const auto gone = Game.Make(R"(<Object name="gone"><QualityDisabler/></Object>)");
    const auto kept = Game.Make(R"(<Object name="kept"><QualityDisabler MinQuality="MEDIUM"/></Object>)");
    const auto parts = Game.Make(R"(<Object name="parts"><Light/><AudioSource/>
        <QualityDisabler DestroyComponentsOnly="@parts"/></Object>)");
    const auto dimmed = Game.Make(R"(<Object name="dimmed"><QualityDisabler UnActivateOnly="true"/></Object>)");
    const auto lamp = Game.Make(R"(<Object name="lamp"><Object name="bulb"><Light/></Object>
        <QualityDisabler UnActivateOnly="true" DestroyComponentsOnly="@bulb"/></Object>)");
    Game.RunFrames(2);
    // A reference tests false once its object is destroyed, so it can be asked directly.
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept && kept->Get<QualityDisabler>());
    EXPECT_FALSE(parts->Get<Light>()) << "The listed component, then the disabler itself.";
    EXPECT_TRUE(parts->Get<AudioSource>());
    EXPECT_FALSE(parts->Get<QualityDisabler>());
    EXPECT_FALSE(dimmed->IsActiveSelf());
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_FALSE(lamp->Child("bulb")->Get<Light>()->IsEnabled()) << "A component of another object may be switched.";

    Rendering::SetQualityLevel(4);
    Game.RunFrames(1);
    EXPECT_TRUE(dimmed->IsActiveSelf()) << "The switched-off object still hears the level.";
    EXPECT_TRUE(lamp->Child("bulb")->Get<Light>()->IsEnabled());
    // Passing the check at the start is not final: the disabler that spared its object at level 3
    // still acts on a later drop.
    Rendering::SetQualityLevel(0);
    Game.RunFrames(1);
    EXPECT_FALSE(kept);
}

TEST_F(Ambience, AQualityDisablerThatSwitchesAnEmptyEntryFails) {
    const auto lamp = Game.Make(R"(<Object name="lamp"><Light/><Object name="bulb"><Light/></Object>
        <QualityDisabler UnActivateOnly="true" DestroyComponentsOnly="@lamp, @bulb"/></Object>)");
    // Leaves the second entry of the list pointing at a component that is gone, while the first
    // stays valid.
    lamp->Child("bulb")->Get<Light>()->DestroyComponent();
    Game.RunFrames(1);
    // Declared ahead of the change of level, so that it is in place when the error is raised.
    const ExpectedError fault("Basic Components cannot be enabled or disabled while UnActivateOnly is true.");
    Rendering::SetQualityLevel(2);
    Game.RunFrames(1);
    EXPECT_FALSE(lamp->Get<Light>()->IsEnabled()) << "The entries before it are switched.";
    Rendering::SetQualityLevel(4);
    // No frame runs after the level is set, so the lamp has to be switched within that call.
    EXPECT_TRUE(lamp->Get<Light>()->IsEnabled());
}

TEST_F(Ambience, ALampBurnsThroughTheNightOfTheGameClock) {
    Game.Make(R"(<Object name="Sun"><Light Kind="Sun"/><TimeAndLight/></Object>)");
    const auto post = Game.Make(R"(<Object name="lamp post"><SpriteRenderer Sprite="lamp post"/>
        <EnableLightAtTime/><Object name="lamp"><Light/></Object></Object>)");
    const auto light = post->FindInChildren<Light>();
    // Both ends of the night belong to it: 20:00 and 6:00 are lit, 19:59 and 6:01 are not. The
    // times jump back and forth past midnight, so the lamp must go by the hour alone and not by
    // what came before.
    for (const auto& [hour, minute, on] :
         {std::tuple{20, 0, true}, {6, 0, true}, {6, 1, false}, {19, 59, false}, {0, 0, true}, {12, 0, false}}) {
        SetClock(hour, minute);
        Game.RunSteps(2);
        EXPECT_EQ(light->IsEnabled(), on) << hour << ":" << minute;
    }
    Time::SetWallClock({});

    // Leaves the sun and its day clock behind with the old scene.
    Game.LoadScene("Elsewhere");
    const auto lonely = Game.Make(R"(<Object name="lonely"><SpriteRenderer Sprite="lamp post"/>
        <EnableLightAtTime/><Light/></Object>)");
    // Switched off by hand, so that a component which lit the lamp before giving up would be
    // noticed.
    lonely->Get<Light>()->SetEnabled(false);
    Game.RunFrames(3);
    EXPECT_FALSE(lonely->Get<EnableLightAtTime>()) << "Without the day clock it leaves the lamp as it was.";
    EXPECT_FALSE(lonely->Get<Light>()->IsEnabled());
}

TEST_F(Ambience, LightsFlickerAndDanceWithinTheirBounds) {
    const auto torch =
        Game.Make(R"(<Object name="torch"><Light/><LightFlicker Liklihood="1" Interval="0.2"/></Object>)");
    const auto light = torch->Get<Light>();
    // With a likelihood of 1 the light must go out within a second. From then on, 0.05 s later it
    // is still dark, and at 0.05 + 0.07 = 0.12 s the tenth of a second is over.
    ASSERT_TRUE(Game.RunUntil([&] { return !light->IsEnabled(); }, 1));
    Game.RunSeconds(0.05);
    EXPECT_FALSE(light->IsEnabled());
    Game.RunSeconds(0.07);
    EXPECT_TRUE(light->IsEnabled()) << "A tenth of a second later it burns again.";

    const auto disco = Game.Make(R"(<Object name="disco"><Light Kind="Spot"/><DanceLight/></Object>)");
    Game.RunFrames(1);
    const auto dance = disco->Get<DanceLight>();
    std::set<float> turns;
    // The 800 drawn values collapse into a set, which must hold exactly the whole numbers from -5
    // to 4. This checks the bounds, 5 being excluded, and also that each value turns up; with even
    // draws, missing one in 800 is next to impossible.
    for (int i = 0; i < 400; ++i) {
        dance->ChangeBehavior();
        turns.insert(dance->RotateXAmount);
        turns.insert(dance->RotateYAmount);
    }
    EXPECT_EQ(turns, (std::set<float>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
}

TEST_F(Ambience, ATreeLeansFromRestThenSwingsTwiceAsFarInTwiceTheTime) {
    // A lean of half a second starts at rest, as its head start rounds down to no frames.
    const auto tree = Game.Make(R"(<Object name="tree"><SpriteRenderer Sprite="oak tree"/>
        <TreeSway My_WindSpeed="3" TimeToReachRotation="0.5"/></Object>)");
    Game.RunFrames(1);
    // Half the height below the centre, measured while the tree still stands upright.
    const float foot = tree->Position().y - tree->Get<SpriteRenderer>()->WorldBounds().Size().y / 2;
    auto lean = [&] {
        // Brings the angle into -180 to 180 and turns its sign: 358.5 becomes -1.5 and counts as a
        // lean of 1.5.
        const float z = std::remainder(tree->Angles().z, 360.0f);
        return -z;
    };
    EXPECT_NEAR(lean(), 0, 0.1f);
    Game.RunSeconds(0.5);
    EXPECT_NEAR(lean(), 1.5f, 0.05f);
    // From 1.5 to -1.5 is a way of 3 in one second, after the first 1.5 in half a second.
    Game.RunSeconds(1);
    EXPECT_NEAR(lean(), -1.5f, 0.05f);
    Game.RunSeconds(1);
    EXPECT_NEAR(lean(), 1.5f, 0.05f);
    EXPECT_NEAR(tree->Get<TreeSway>()->OriginalBasePosition.y, foot, 1e-3f) << "It turns about its foot.";
}

TEST_F(Ambience, VegetationSwaysOnlyFromMediumQualityUp) {
    const auto reed = Game.Make(R"(<Object name="reed"><SpriteRenderer Sprite="flowers"/><VegetationSway/></Object>)");
    Game.RunSeconds(0.5);
    const Vec3 scale = reed->Scale();
    EXPECT_NE(scale.x, 1);
    EXPECT_NEAR((scale.x - 1) + (scale.y - 1), 0, 1e-4f) << "Width and height breathe in opposite phase.";
    Rendering::SetQualityLevel(1);
    Game.RunFrames(2);
    EXPECT_FALSE(reed->Get<VegetationSway>());
    const Vec3 pose = reed->LocalAngles();
    Game.RunSeconds(0.5);
    EXPECT_EQ(reed->LocalAngles(), pose) << "It keeps its pose.";
}

TEST_F(Ambience, SpritesRunThroughTheirSequences) {
    const auto bird = Game.Make(R"(<Object name="bird"><SpriteRenderer Sprite="rock"/>
        <SpriteAnimator Sequence="crate, barrel" HoldTime="0.1" PingPong="true"/></Object>)");
    const auto drawing = bird->Get<SpriteRenderer>();
    std::vector<std::string> shown;
    // Moves the samples to the middle of a hold, at 0.15, 0.25 and so on, away from the moments of
    // change. The object's own sprite opens the sequence, and going back and forth shows each end
    // for two holds, hence the doubled barrel and rock.
    Game.RunSeconds(0.05);
    for (int i = 0; i < 8; ++i) {
        Game.RunSeconds(0.1);
        shown.push_back(drawing->Sprite->Name());
    }
    EXPECT_THAT(shown, testing::ElementsAre("rock", "crate", "barrel", "barrel", "crate", "rock", "rock", "crate"));
}

TEST_F(Ambience, RisingTextFadesAwayInItsTwentyNinthStep) {
    const auto text = Game.Make(R"(<Object name="word"><WorldText Text="+5"/><RiseAndFadeText/></Object>)");
    const float y = text->Position().y;
    Game.RunSteps(28);
    ASSERT_TRUE(text);
    // Starting from an alpha of 1, this is a loss of 0.035 a step: 1 - 28 * 0.035 = 0.02. One more
    // step would go below zero.
    EXPECT_NEAR(text->Get<WorldText>()->Tint.a, 0.02f, 1e-4f);
    EXPECT_NEAR(text->Position().y - y, 28 * 0.04f, 1e-4f);
    Game.RunSteps(1);
    Game.RunFrames(1);
    EXPECT_FALSE(text);
}

TEST_F(Ambience, AClothGivesWayOnlyToThePlayersNearIt) {
    // The trigger reaches 1 to each side and 1.5 up and down, so a body at height 10 is well
    // outside. Both bodies are kinematic and free of gravity, so they stay where the test puts
    // them.
    const auto banner = Game.Make(R"(<Object name="banner"><Cloth/><BoxCollider IsTrigger="true" Size="2 3 2"/>
        <ClothPlayerEnabler/></Object>)");
    const auto cloth = banner->Get<Cloth>();
    const auto ada = Game.Make(R"(<Object name="Ada" tag="Player" position="0 10 0"><CapsuleCollider/>
        <RigidBody UseGravity="false" IsKinematic="true"/></Object>)");
    const auto crab = Game.Make(R"(<Object name="crab" position="0 10 0"><CapsuleCollider/>
        <RigidBody UseGravity="false" IsKinematic="true"/></Object>)");
    Game.RunSteps(2);
    ada->SetPosition({0, 0, 0});
    crab->SetPosition({0.2f, 0, 0});
    Game.RunSteps(2);
    // Ada and the crab stand in the trigger together; only the one tagged Player may be handed to
    // the cloth.
    ASSERT_EQ(cloth->Capsules.size(), 1u);
    EXPECT_EQ(cloth->Capsules[0]->TheObject(), ada);
    ada->SetPosition({0, 10, 0});
    Game.RunSteps(2);
    EXPECT_TRUE(cloth->Capsules.empty());
}

}  // namespace
}  // namespace vh::test
