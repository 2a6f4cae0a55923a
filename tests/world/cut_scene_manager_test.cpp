#include "world/cutscenes/cut_scene_manager.h"

#include "backend/backend_fixture.h"
#include "engine/scene/scenes.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

struct Cutscenes : BackendFixture {
    Cutscenes() {
        Game.AddContent(
            R"(<Bundle><Scene name="Assets/Scenes/area12"/><Scene name="Assets/Scenes/Flashback 4"/></Bundle>)");
        Game.LoadScene("Assets/Scenes/area12");
        Player = Game.Make(R"(<Object name="Ada" tag="Player" position="3 1 2"><NetworkService/></Object>)");
        Player->KeepAcrossScenes();
        Caught<Ref<Client>> client;
        Player->Get<NetworkService>()->ConnectToBackend(client, {});
        Web.Answer(200, Tokens);
        Web.Answer(200, "{}");
        client.Next(Game);
    }

    Ref<Object> Player;
};

TEST_F(Cutscenes, APlayerWatchesAwayFromTheAreaAndRejoinsWhereHeStood) {
    CutSceneManager::PlayCutScene("Flashback 4");
    EXPECT_FALSE(Player->IsActiveSelf());
    EXPECT_THAT([] { CutSceneManager::PlayCutScene("Flashback 5"); }, Raises("one is already being played"));
    ASSERT_TRUE(Game.RunUntil([] { return Scenes::Active()->Name() == "Assets/Scenes/Flashback 4"; }));

    CutSceneManager::EndCutscene();
    ASSERT_TRUE(Game.RunUntil([] { return !CutSceneManager::CutsceneInProgress(); }));
    EXPECT_EQ(Scenes::Active()->Name(), "Assets/Scenes/area12");
    EXPECT_TRUE(Player->IsActiveSelf());
    const Message join = Room.NextMessage();
    EXPECT_EQ(join.GetString(0), "12");
    EXPECT_EQ(CutSceneManager::FollowUpDialogue("Flashback 4"), 317u);
    EXPECT_EQ(CutSceneManager::FollowUpDialogue("Opening Cutscene"), 0u);
}

}  // namespace
}  // namespace vh::test
