/*
 * Checks two small player behaviours in a test game without a server: emotes shown above a player,
 * and a whip whose drawn end follows its tip. Objects are made from markup, frames are run so that
 * components can act, and the resulting scene is inspected.
 */
#include "engine/render/shapes/spline_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "player/input/input_presser.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// Stands in for a player's input by making the dispatchers of InputPresser callable from a test.
class EmotePresser final : public InputPresser {
public:
    void Angry() { DispatchAngryEmojiPressed(); }
    void Pensive() { DispatchPensiveEmojiPressed(); }
};

class Actions : public testing::Test {
protected:
    Actions() {
        game.Register<EmotePresser>();
        game.Make(R"(<Object name="camera" position="0 0.5 0"><Camera/></Object>)");
    }

    // Builds a player with a torso as its one child, which the count of children relies on later.
    // The extra markup adds components to the player itself, such as the NetworkService that makes
    // it the local one.
    Ref<Object> Player(std::string_view name, Vec3 at, std::string_view extra = "") {
        const auto made = game.Make(fmt::format(R"(<Object name="{}"><EmotePresser/>{}
              <Emojis Angry="Angry Emote" Crying="Crying Emote" Laughing="Laughing Emote" Love="Love Emote"
                      Happy="Happy Emote" Surprised="Surprised Emote" Pensive="Pensive Emote"/>
              <Object name="torso"><SpriteRenderer Sprite="player torso"/></Object></Object>)",
                                                name, extra));
        made->SetPosition(at);
        game.RunFrames(2);
        return made;
    }

    TestGame game;
};

TEST_F(Actions, APlayerShowsOneEmoteAtATimeAboveHimselfAndOnlyOnScreen) {
    const auto remote = Player("Ann", Vec3(0));
    // Emotes appear for visible players only, so without this check a missing emote could be
    // blamed on the wrong cause.
    ASSERT_TRUE(remote->FindInChildren<Renderer>()->IsVisible());
    remote->Require<EmotePresser>()->Angry();
    remote->Require<EmotePresser>()->Pensive();
    const auto emote = remote->Child("emoji");
    ASSERT_TRUE(emote);
    EXPECT_EQ(emote->LocalPosition(), Vec3(0, 0.5f, -0.2f));
    EXPECT_EQ(emote->Child("picture")->Require<SpriteRenderer>()->Sprite->Name(), "angry emoji");
    // The torso and a single emoji: the Pensive press was dropped while the angry one was showing,
    // not queued or stacked.
    EXPECT_EQ(remote->Children().size(), 2u);

    // It removes itself, and the next press shows the next one.
    EXPECT_TRUE(game.RunUntil([&] { return !remote->Child("emoji"); }, 3));
    remote->Require<EmotePresser>()->Pensive();
    EXPECT_EQ(remote->Child("emoji/picture")->Require<SpriteRenderer>()->Sprite->Name(), "pensive emoji");

    const auto offScreen = Player("Bo", {40, 0, 0});
    offScreen->Require<EmotePresser>()->Angry();
    EXPECT_FALSE(offScreen->Child("emoji"));
    // The local player's emotes come with the emote pack, which this one has not bought.
    const auto local = Player("Cy", {1, 0, 0}, "<NetworkService/>");
    local->Require<EmotePresser>()->Angry();
    EXPECT_FALSE(local->Child("emoji"));
}

TEST_F(Actions, TheWhipsEndFollowsItsTip) {
    const auto whip = game.Make(R"(<Object name="whip" position="1 0 0" scale="-1 1 1">
          <SplineSprite Sprite="vine whip" Points="0 0 0, 0 1 0  -0.2 0 0  0.2 0 0"/>
          <Object name="tip" position="0.3 0.8 0"><WhipAnimator/></Object></Object>)");
    game.RunFrames(1);
    // This sets a world position. The whip stands at x 1 with x mirrored, so the tip's local x is
    // (0.5 - 1) / -1 = 0.5, while y stays 0.6.
    whip->Child("tip")->SetPosition(0.5f, 0.6f, 0);
    game.RunFrames(1);
    const std::vector<SplinePoint>& points = whip->Require<SplineSprite>()->Points;
    // In the whip's own space, which is mirrored: the tip stands 0.5 to the left of the whip in the world.
    EXPECT_NEAR(points[1].Position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(points[1].Position.y, 0.6f, 1e-5f);
    // The end point's left tangent was -0.2 in the markup and is set to zero, while its right
    // tangent keeps its value.
    EXPECT_EQ(points[1].LeftTangent, Vec3(0));
    EXPECT_EQ(points[1].RightTangent, Vec3(0.2f, 0, 0));
    EXPECT_EQ(points[0].Position, Vec3(0)) << "the hand's end stays";

    const auto stub = game.Make(R"(<Object name="stub"><SplineSprite Sprite="vine whip" Points="0 0.2 0"/>
          <Object name="tip" position="0.3 0.8 0"><WhipAnimator/></Object></Object>)");
    game.RunFrames(2);
    // Stops the test if the point is gone, since the next line reads it by index.
    ASSERT_EQ(stub->Require<SplineSprite>()->Points.size(), 1u);
    EXPECT_EQ(stub->Require<SplineSprite>()->Points[0].Position, Vec3(0, 0.2f, 0)) << "a whip of one point has no end";
}

}  // namespace
}  // namespace vh::test
