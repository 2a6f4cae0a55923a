/*
 * Plays the story's memories and its encyclopedia with one character on a local server. The
 * fixture signs Ada in without the form, keeps her across scene changes and waits until her stored
 * data is there. One test moves her onto gates and follows the change from area to memory and
 * back; the other sends the news of an enemy and reads the pages about it. The steps shared
 * between them and other tests, reading a dialogue and checking the area, come from story_steps.h.
 */
#include "backend/message.h"
#include "core/main.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "story_steps.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/cutscenes/cut_scene_manager.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/encyclopedia/vorupedia_menu.h"

namespace vh::test {
namespace {

/// Ada walks from Sunmeadow into the Trial Ring for the first time, against the real local server.
struct Story : testing::Test {
    Story() {
        // Set before the object with DirectStart is made and removed once the connection stands,
        // so it does not stay behind in the process.
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada");
        // The encyclopedia opens from the third level on.
        Server.Grant("Ada", {.Level = 3});
        Server.Serve(Game);
        // As in the game, the equipment drawings are in before the story's figures dress.
        Game.LoadScene("Assets/Scenes/area2");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        // The second load builds the area anew, this time with the drawings at hand; the first one
        // served to get them loaded.
        Game.LoadScene("Assets/Scenes/area2");
        Ada = Game.Make(R"(<Object name="Ada" extends="Local Player" position="-4 2 10"><DirectStart/></Object>)")
                  ->Require<PlayerStatsEquips>();
        // A memory plays in a scene of its own, and Ada has to outlast the change of scene for
        // this reference to stay good.
        Ada->KeepAcrossScenes();
        // The flags of memories already seen are in PlayerOtherData. Ada must not reach a gate
        // before they have loaded.
        EXPECT_TRUE(Game.WaitUntil(
            [this] { return NetworkService::IsPrimaryConnected() && Ada->Get<PlayerOtherData>()->OtherDataLoaded; }));
        unsetenv("VORUNHALE_PASSWORD");
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Ada->TheObject());
        Game.RunSeconds(1);
    }

    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(Story, AMemoryPlaysOnTheFirstWayIntoTheRingAndAdaComesBackWhereSheStood) {
    // Ada is put onto the gate, one unit above it, instead of being walked there.
    Ada->SetPosition(Object::Find("gate to the ring")->Position() + Vec3(0, 1, 0));
    ASSERT_TRUE(Game.WaitUntil([] { return Scenes::Active()->Name() == "Assets/Scenes/Flashback 2"; }));
    // Taken while the memory plays. She is switched off during it, so this is the place she has to
    // return to.
    const Vec3 stood = Ada->Position();
    EXPECT_FALSE(Ada->IsActiveSelf());
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    Game.RunSeconds(1);
    EXPECT_TRUE(Game.SeesText("Father"));
    Game.Screenshot(BuildFolder() / "story_1_memory.png");
    ReadToTheEnd(Game);

    // Two things have to hold: the cutscene is over, and she is in room 4 with that area's scene
    // loaded.
    ASSERT_TRUE(Game.WaitUntil([] { return !CutSceneManager::CutsceneInProgress() && InArea(4); }));
    EXPECT_TRUE(Ada->IsActiveSelf());
    EXPECT_LT(Distance(Ada->Position(), stood), 0.05f) << "She stands where she stood.";
    EXPECT_EQ(Camera::Main()->Get<CameraFollowObject>()->Target(), Ada->TheObject());
    // Back in the ring a second dialogue opens, which has to be read to its end before the flag is
    // checked.
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    Game.RunSeconds(2);
    EXPECT_TRUE(Game.SeesText("A memory of home"));
    Game.Screenshot(BuildFolder() / "story_2_back_in_the_ring.png");
    ReadToTheEnd(Game);
    // The memory is marked as seen on Ada herself, and the server has been told of an event.
    EXPECT_TRUE(Ada->Get<PlayerOtherData>()->HasEFlag(EventFlags::Flags::Flashback2));
    EXPECT_FALSE(Server.Received("evTrig", "Ada").empty());

    // Back on the field through the ring's gate, the next memory comes; then, into the ring again, none.
    Ada->SetPosition(Object::Find("gate to the field")->Position() + Vec3(0, 1, 0));
    ASSERT_TRUE(Game.WaitUntil([] { return Scenes::Active()->Name() == "Assets/Scenes/Flashback 3"; }));
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    ReadToTheEnd(Game);
    ASSERT_TRUE(Game.WaitUntil([] { return !CutSceneManager::CutsceneInProgress() && InArea(2); }));
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    ReadToTheEnd(Game);
    Ada->SetPosition(Object::Find("gate to the ring")->Position() + Vec3(0, 1, 0));
    ASSERT_TRUE(Game.WaitUntil([] { return InArea(4); }));
    // Gives a memory two seconds in which it could start, so that its absence means something.
    Game.RunSeconds(2);
    EXPECT_FALSE(CutSceneManager::CutsceneInProgress());
}

TEST_F(Story, TheEncyclopediaShowsAMetEnemyAndTheStorySoFar) {
    // The server's message stands in for meeting a crab, so no fight is needed.
    Server.SendTo("Ada", Message("voruEnemy", "crab"));
    ASSERT_TRUE(Game.WaitUntil([this] { return Game.SeesText("new Vorupedia Entry: crab"); }));
    // The news of the entry passes before the menu is reached.
    Game.RunSeconds(6);
    Game.Click("vorupedia");
    Game.RunSeconds(0.6);
    // The path names the menu first, so the entry in the list is the one clicked.
    Game.Click("VorupediaMenu/crab");
    Game.RunSeconds(0.6);
    EXPECT_TRUE(Game.SeesText("pinches first"));
    EXPECT_TRUE(Game.SeesText("HP: 14"));
    Game.Screenshot(BuildFolder() / "story_3_crab_page.png");
    Game.Click("VorupediaInfoMenu/close button");
    Game.RunSeconds(0.6);

    Game.Click("Story");
    Game.RunSeconds(0.3);
    EXPECT_TRUE(Game.SeesText("You woke in a crater"));
    EXPECT_FALSE(Game.SeesText("Elder Oswin")) << "Ada has not met him yet";
    Game.Screenshot(BuildFolder() / "story_4_story_page.png");
}

}  // namespace
}  // namespace vh::test
