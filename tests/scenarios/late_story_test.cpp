/*
 * Sends Ada through one gate per table row and checks the memory scene that it triggers. The
 * constructor brings her to the row's starting area, and the body moves her into the gate, reads
 * the dialogue and compares her place, camera target and event flag with what the row expects. It
 * then repeats the portal arrival to show that the memory does not play twice. One Memory value
 * thus steers both the setup and the checks.
 */
#include "core/main.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "story_steps.h"
#include "support/test_server.h"
#include "world/areas/portal.h"
#include "world/camera/camera_follow_object.h"
#include "world/cutscenes/cut_scene_manager.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {
namespace {

/// A memory of the later story: which gate of which area brings it, and where it comes.
struct Memory {
    int From;
    const char* Gate;
    // Besides being the expected area, it names the screenshot, as in late_story_8.png, and the
    // value 1 selects the extra steps that open the way home.
    int To;
    // The bare scene name. "Flashback 5" becomes "Assets/Scenes/Flashback 5" for the active scene,
    // but is compared as it stands with a portal's CutScene.
    const char* Scene;
    EventFlags::Flags Flag;
    // Whether another dialogue opens once she is back in the area. It has to be read to its end
    // before the second arrival is tried.
    bool HasFollowUp;
};

// GoogleTest finds this by argument lookup and prints the scene name for a parameter instead of
// its raw bytes.
void PrintTo(const Memory& memory, std::ostream* out) { *out << memory.Scene; }

/// Ada goes through a gate of the later areas for the first time, against the real local server.
struct LateStory : testing::TestWithParam<Memory> {
    LateStory() {
        Server.AddCharacter("Ada");
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area1");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Ada = Server.EnterArea(Game, "Ada", GetParam().From, {0, 2, 12})->Require<PlayerStatsEquips>();
        // The event flags are read through PlayerOtherData, so the gate is not entered before that
        // data has loaded.
        EXPECT_TRUE(Game.WaitUntil([this] { return Ada->Get<PlayerOtherData>()->OtherDataLoaded; }));
        Game.RunSeconds(1);
    }

    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_P(LateStory, TheMemoryPlaysOnceAndAdaComesBackWhereSheStood) {
    const Memory& memory = GetParam();
    const Ref<Object> gate = Object::Find(memory.Gate);
    ASSERT_TRUE(gate);
    if (memory.To == 1) {
        // The way home opens only once the court's lord has fallen.
        ASSERT_TRUE(Game.WaitUntil([] { return !Enemy::AllEnemies().empty(); }));
        for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) enemy->DestroyObject();
        const Ref<Collider> way = gate->Require<Collider>();
        ASSERT_TRUE(Game.RunUntil([&] { return way->IsEnabled(); }, 5));
        // The camera stays on the gate after the screenshot, so in this case the later target
        // check also shows that it went back to Ada.
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(gate);
        Game.RunSeconds(1.5);
        Game.Screenshot(BuildFolder() / "late_story_court_door_open.png");
    }
    Ada->SetPosition(gate->Position() + Vec3(0, 1, 0));
    const std::string scene = std::string("Assets/Scenes/") + memory.Scene;
    ASSERT_TRUE(Game.WaitUntil([&] { return Scenes::Active()->Name() == scene; }));
    // Taken once the memory's scene is active, so the later comparison is with this spot and not
    // with the gate. The flag is already set here, before a word is read.
    const Vec3 stood = Ada->Position();
    EXPECT_TRUE(Ada->Get<PlayerOtherData>()->HasEFlag(memory.Flag));
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    Game.RunSeconds(1);
    Game.Screenshot(BuildFolder() / fmt::format("late_story_{}.png", memory.To));
    ReadToTheEnd(Game);

    ASSERT_TRUE(Game.WaitUntil([&] { return !CutSceneManager::CutsceneInProgress() && InArea(memory.To); }, 60));
    EXPECT_LT(Distance(Ada->Position(), stood), 0.05f) << "She stands where she stood.";
    EXPECT_EQ(Camera::Main()->Get<CameraFollowObject>()->Target(), Ada->TheObject());
    if (memory.HasFollowUp) {
        ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
        ReadToTheEnd(Game);
    }
    EXPECT_FALSE(Server.Received("evTrig", "Ada").empty());

    // A second arrival through the same gate shows nothing.
    for (const Ref<Portal>& portal : Object::FindAllOfType<Portal>()) {
        if (portal->CutScene == memory.Scene) Portal::SpawnFromPortal(*portal, *Ada, true);
    }
    // That nothing happens cannot be waited for, so the game gets two seconds in which a cutscene
    // could start.
    Game.RunSeconds(2);
    EXPECT_FALSE(CutSceneManager::CutsceneInProgress());
    EXPECT_TRUE(InArea(memory.To));
}

INSTANTIATE_TEST_SUITE_P(
    Areas, LateStory,
    testing::Values(Memory{7, "gate to the old works", 8, "Flashback 5", EventFlags::Flags::Flashback5, true},
                    Memory{10, "door to the ruin", 6, "Flashback 6", EventFlags::Flags::Flashback6, true},
                    Memory{8, "door to the foundry", 9, "Flashback 7", EventFlags::Flags::Flashback7, true},
                    Memory{7, "gate to the mire", 11, "Flashback 8", EventFlags::Flags::Flashback8, true},
                    Memory{12, "gate home", 1, "End Cutscene", EventFlags::Flags::EndCutscene, false}));

}  // namespace
}  // namespace vh::test
