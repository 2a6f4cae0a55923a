#include "core/main.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/missions/mission_panel.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

/// Ada in the village against the real local server, carrying the squisher brains that Jamon will ask for.
struct Villagers : testing::Test {
    Villagers() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 3, .Items = {"squisher brain:12"}});
        Server.Serve(Game);
        // As in the game, the equipment drawings are in before the village's figures dress.
        Game.LoadScene("Assets/Scenes/area1");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Game.LoadScene("Assets/Scenes/area1");
        Ada = Game.Make(R"(<Object name="Ada" extends="Local Player" position="-1.6 2 16.3"><DirectStart/></Object>)")
                  ->Require<PlayerStatsEquips>();
        EXPECT_TRUE(Game.WaitUntil([&] {
            return NetworkService::IsPrimaryConnected() && Ada->Get<PlayerOtherData>()->OtherDataLoaded &&
                   Ada->NumItems("squisher brain") == 12;
        }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Ada->TheObject());
        Game.RunSeconds(1);
    }
    ~Villagers() override { unsetenv("VORUNHALE_PASSWORD"); }

    /// Walks up to Jamon and speaks to him with the interact key.
    Ref<NPCChatBox> TalkToJamon() {
        Game.Hold(Control::A, 0.6);
        Game.RunSeconds(0.3);
        Game.Tap(Control::V);
        EXPECT_TRUE(Game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
        Game.RunSeconds(2);
        return NPCChatBox::FindOpen();
    }
    void CloseBox() {
        Game.Click("Next");
        EXPECT_TRUE(Game.RunUntil([] { return !NPCChatBox::FindOpen(); }, 2));
    }
    Ref<MissionPanel> OpenMissions() {
        Game.Click("vorupedia");
        Game.RunSeconds(0.6);
        Game.Click("Side Missions");
        Game.RunSeconds(0.3);
        return Object::Find("squishers")->Require<MissionPanel>();
    }

    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(Villagers, AdaTakesJamonsSideMissionAndFinishesIt) {
    const Ref<NPCChatBox> box = TalkToJamon();
    ASSERT_TRUE(box);
    EXPECT_TRUE(Game.SeesText("Jamon"));
    EXPECT_TRUE(Game.SeesText("The squishers by the river keep eating my turnips."));
    Game.Screenshot(BuildFolder() / "villagers_1_jamon.png");

    Game.Click("I'll help you.");
    Game.RunSeconds(0.3);
    EXPECT_TRUE(Game.SeesText("A new side mission has started!"));
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("evTrig", "Ada").empty(); }));
    Game.RunSeconds(2);
    Game.Screenshot(BuildFolder() / "villagers_2_mission_started.png");
    CloseBox();

    const Ref<MissionPanel> line = OpenMissions();
    EXPECT_TRUE(Game.SeesText("Turnip Trouble"));
    EXPECT_EQ(line->MissionStatusMark->Sprite->Name(), "ui cross");
    Game.Click("Turnip Trouble");
    EXPECT_TRUE(Game.SeesText("(300xp)"));
    Game.Screenshot(BuildFolder() / "villagers_3_mission_panel.png");
    Game.Click("VorupediaMenu/close button");
    Game.RunSeconds(0.6);

    Game.Tap(Control::V);
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
    Game.RunSeconds(2);
    Game.Click("Here are ten brains.");
    Game.RunSeconds(0.3);
    EXPECT_TRUE(Game.SeesText("Side mission complete!"));
    EXPECT_EQ(Ada->NumItems("squisher brain"), 2u);
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("compSideMission", "Ada").empty(); }));
    EXPECT_TRUE(Ada->Get<PlayerOtherData>()->HasEFlag(Flags::Collected10SquisherForJamon));
    Game.RunSeconds(1.5);
    Game.Screenshot(BuildFolder() / "villagers_4_mission_complete.png");
    CloseBox();

    const Ref<MissionPanel> done = OpenMissions();
    EXPECT_EQ(done->MissionStatusMark->Sprite->Name(), "ui tick");
    Game.Screenshot(BuildFolder() / "villagers_5_mission_done.png");
}

}  // namespace
}  // namespace vh::test
