/*
 * Checks when an effect is made: on destruction if the flag is set, otherwise at the start, and
 * not when a scene is unloaded.
 */
#include "world/ambience/effect_objects.h"

#include "engine/scene/scenes.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

TEST(CreateEffect, MakesItsEffectWhenDestroyedInPlayButNotWhenTheSceneEnds) {
    TestGame game;
    game.AddContent(R"(<Bundle><Scene name="Stage"/><Scene name="Elsewhere"/>
        <Object name="Test Puff"/></Bundle>)");
    game.LoadScene("Stage");
    const char* pot = R"(<Object name="pot" position="1 2 3">
        <CreateEffect Effect_asset="Test Puff" PositionOffset="0 1 0" CreateOnDestroyed="true"/></Object>)";
    auto puffs = [] { return Object::FindAllNamed("Test Puff(Clone)"); };
    game.Make(pot)->DestroyObject();
    ASSERT_TRUE(game.RunUntil([&] { return puffs().size() == 1; }, 1));
    // The pot's place plus the offset: (1, 2, 3) + (0, 1, 0).
    EXPECT_EQ(puffs()[0]->Position(), Vec3(1, 3, 3));

    game.Make(R"(<Object name="lamp"><CreateEffect Effect_asset="Test Puff"/></Object>)");
    ASSERT_TRUE(game.RunUntil([&] { return puffs().size() == 2; }, 1)) << "Without the flag, when it starts.";

    // This pot is still alive when its scene ends. A puff made by its removal would turn up in the
    // new scene, where none may be found, the two earlier ones having gone with the old scene.
    game.Make(pot);
    game.RunFrames(2);
    game.LoadScene("Elsewhere");
    game.RunSeconds(0.5);
    EXPECT_TRUE(puffs().empty());
}

}  // namespace
}  // namespace vh::test
