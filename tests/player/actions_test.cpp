#include "engine/render/sprite_renderer.h"
#include "player/input/input_presser.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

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
    ASSERT_TRUE(remote->FindInChildren<Renderer>()->IsVisible());
    remote->Require<EmotePresser>()->Angry();
    remote->Require<EmotePresser>()->Pensive();
    const auto emote = remote->Child("emoji");
    ASSERT_TRUE(emote);
    EXPECT_EQ(emote->LocalPosition(), Vec3(0, 0.5f, -0.2f));
    EXPECT_EQ(emote->Child("picture")->Require<SpriteRenderer>()->Sprite->Name(), "angry emoji");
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

}  // namespace
}  // namespace vh::test
