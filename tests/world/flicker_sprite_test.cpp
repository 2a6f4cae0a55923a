#include "world/ambience/flicker_sprite.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// The names of the sprites shown at each tenth of a second.
std::vector<std::string> Watch(TestGame& game, const SpriteRenderer& renderer, int tenths) {
    std::vector<std::string> shown;
    for (int i = 0; i < tenths; ++i) {
        shown.push_back(renderer.Sprite ? renderer.Sprite->Name() : "nothing");
        game.RunSeconds(0.1);
    }
    return shown;
}

TEST(FlickerSprite, ShowsTheOtherSpriteForAMomentAtEachIntervalItsChanceAllows) {
    TestGame game;
    const auto eyes = game.Make(R"(<Object name="eyes"><SpriteRenderer Sprite="basic eyes"/>
                                     <FlickerSprite Alternative_sprite="closed eyes" ChangeIntervals="0.5"
                                                    ChangeDuration="0.1"/></Object>)");
    const auto renderer = eyes->Require<SpriteRenderer>();
    const auto blink = eyes->Require<FlickerSprite>();
    EXPECT_EQ(blink->Original_sprite()->Name(), "basic eyes");
    EXPECT_THAT(Watch(game, *renderer, 7), testing::ElementsAre("closed eyes", "basic eyes", "basic eyes", "basic eyes",
                                                                "basic eyes", "basic eyes", "closed eyes"));

    // Switched off in the middle of a flicker it rests at once, and stays so.
    blink->SetEnabled(false);
    EXPECT_EQ(renderer->Sprite->Name(), "basic eyes");
    EXPECT_THAT(Watch(game, *renderer, 10), testing::Each("basic eyes"));

    blink->Chance = 0;
    blink->SetEnabled(true);
    EXPECT_THAT(Watch(game, *renderer, 30), testing::Each("basic eyes"));
}

}  // namespace
}  // namespace vh::test
