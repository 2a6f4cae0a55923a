/*
 * Takes a connected player from an area into a cutscene and back. The fixture loads area 12 and
 * connects Ada through scripted web answers, so that her return can be seen as a join message in
 * the room. `PlayCutScene` hides the player and changes the scene; `EndCutscene`, or the end of
 * the story itself, brings both back. The parameterised test runs each story scene through its
 * dialogue to that end.
 */
#include "world/cutscenes/cut_scene_manager.h"

#include "backend/backend_fixture.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/scenes.h"
#include "session/network_service.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {
namespace {

struct Cutscenes : BackendFixture {
    Cutscenes() {
        Game.AddContent(R"(<Bundle><Scene name="Assets/Scenes/area12"/></Bundle>)");
        Game.LoadScene("Assets/Scenes/area12");
        Player = Game.Make(R"(<Object name="Ada" tag="Player" position="3 1 2"><NetworkService/></Object>)");
        // The scene changes twice in a test, and the player with her connection has to outlive
        // both changes.
        Player->KeepAcrossScenes();
        Caught<Ref<Client>> client;
        Player->Get<NetworkService>()->ConnectToBackend(client, {});
        // One answer for each request of the connection, in the order they are made: the tokens
        // first, then an empty object.
        Web.Answer(200, Tokens);
        Web.Answer(200, "{}");
        client.Next(Game);
    }

    Ref<Object> Player;
};

TEST_F(Cutscenes, APlayerWatchesAwayFromTheAreaAndRejoinsWhereHeStood) {
    CutSceneManager::PlayCutScene("Flashback 4");
    EXPECT_FALSE(Player->IsActiveSelf());
    // Refused before the first scene has even loaded: a cutscene counts as in progress from the
    // call on.
    EXPECT_THAT([] { CutSceneManager::PlayCutScene("Flashback 5"); }, Raises("one is already being played"));
    ASSERT_TRUE(Game.RunUntil([] { return Scenes::Active()->Name() == "Assets/Scenes/Flashback 4"; }));

    CutSceneManager::EndCutscene();
    ASSERT_TRUE(Game.RunUntil([] { return !CutSceneManager::CutsceneInProgress(); }));
    EXPECT_EQ(Scenes::Active()->Name(), "Assets/Scenes/area12");
    EXPECT_TRUE(Player->IsActiveSelf());
    const Message join = Room.NextMessage();
    // The area of the scene she left, area12, and proof that she joins the room again.
    EXPECT_EQ(join.GetString(0), "12");
    EXPECT_EQ(CutSceneManager::FollowUpDialogue("Flashback 4"), 317u);
    // A cutscene without a dialogue to follow gives 0.
    EXPECT_EQ(CutSceneManager::FollowUpDialogue("Opening Cutscene"), 0u);
}

TEST_F(Cutscenes, AnEndSignalWithNoCutscenePlayingChangesNothing) {
    CutSceneManager::EndCutscene();
    Game.RunFrames(3);
    EXPECT_EQ(Scenes::Active()->Name(), "Assets/Scenes/area12");
}

/// Every story scene walks its figures to its dialogue, waits there, runs on when the last words are read, and ends
/// back in the area.
struct StoryScenes : Cutscenes, testing::WithParamInterface<const char*> {};

TEST_P(StoryScenes, WaitOnTheirDialogueAndEndInTheArea) {
    CutSceneManager::PlayCutScene(GetParam());
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 20));
    Game.RunSeconds(0.5);
    const Ref<TimelinePlayer> timeline = Object::FindOfType<TimelinePlayer>();
    ASSERT_TRUE(timeline);
    EXPECT_TRUE(timeline->IsPaused());
    // Pictures are written only when the variable names a folder; an ordinary run skips this.
    if (const char* shots = std::getenv("VORUNHALE_CUTSCENE_SHOTS")) {
        Game.Screenshot(std::filesystem::path(shots) / (std::string(GetParam()) + ".png"));
    }
    // The limit of eight pages lets a dialogue that never closes fail the test rather than hang
    // it. The box is looked for again after the wait, since it may have closed meanwhile and left
    // no button to click.
    for (int page = 0; page < 8 && NPCChatBox::FindOpen(); ++page) {
        Game.RunSeconds(1.5);
        if (NPCChatBox::FindOpen()) Game.Click("Next");
    }
    EXPECT_FALSE(NPCChatBox::FindOpen());
    // The timeline may already be gone with its scene, so it is asked only if it still exists.
    EXPECT_FALSE(timeline && timeline->IsPaused());
    ASSERT_TRUE(Game.RunUntil([] { return !CutSceneManager::CutsceneInProgress(); }, 20));
    EXPECT_EQ(Scenes::Active()->Name(), "Assets/Scenes/area12");
    EXPECT_EQ(Room.NextMessage().GetString(0), "12");
}

INSTANTIATE_TEST_SUITE_P(Cutscenes, StoryScenes,
                         testing::Values("Flashback 2", "Flashback 3", "Flashback 4", "Flashback 5", "Flashback 6",
                                         "Flashback 7", "Flashback 8", "End Cutscene"));

}  // namespace
}  // namespace vh::test
