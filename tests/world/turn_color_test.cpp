/*
 * Exercises a timed flash on a crab with one child, from the moment it colours their renderers to
 * the moment it removes its own component, with time moved on by the test game.
 */
#include "world/effects/turn_color.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

const char* const Figure = R"(
<Object name="Crab"><SpriteRenderer/>
  <Object name="claw"><SpriteRenderer/></Object>
</Object>)";

TEST(TurnColor, FlashesEverySpriteAndGivesTheirOwnLookBack) {
    TestGame game;
    const auto crab = game.Make(Figure);
    const auto claw = crab->Child("claw")->Get<SpriteRenderer>();
    // The claw starts with a look of its own, so that putting the old value back can be told from
    // merely clearing it.
    claw->Flash = Colors::Blue;
    const auto flash = crab->Add<TurnColor>();
    flash->Init(1, 0, 0, 1, 0.15f);
    EXPECT_EQ(crab->Get<SpriteRenderer>()->Flash, Colors::Red);
    EXPECT_EQ(claw->Flash, Colors::Red);
    EXPECT_THROW(flash->Init(1, 1, 1, 1, 1), AlreadyInitializedException);

    // 0.1 s falls short of the 0.15 s flash; the next 0.1 s brings the total to 0.2 s, past its
    // end.
    game.RunSeconds(0.1);
    EXPECT_TRUE(crab->Has<TurnColor>());
    game.RunSeconds(0.1);
    EXPECT_FALSE(crab->Has<TurnColor>());
    EXPECT_FALSE(crab->Get<SpriteRenderer>()->Flash);
    EXPECT_EQ(claw->Flash, Colors::Blue);
}

TEST(TurnColor, SkipsRenderersThatWentDuringTheFlash) {
    TestGame game;
    const auto crab = game.Make(Figure);
    crab->Add<TurnColor>()->Init(1, 1, 1, 1, 1);
    crab->Child("claw")->DestroyObject();
    game.RunSeconds(1.1);
    EXPECT_FALSE(crab->Has<TurnColor>());
    EXPECT_FALSE(crab->Get<SpriteRenderer>()->Flash);
}

}  // namespace
}  // namespace vh::test
