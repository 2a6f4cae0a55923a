/*
 * Plays two village stories through keys and clicks: a side mission for Jamon, and the search for
 * an agent in hiding. The fixtures write the character's records before she enters and then wait
 * until that data has reached the client, because the tests count on her items, coins and event
 * flags. Progress is checked at both ends, in the client's texts and counts and in the messages or
 * rows at the server. The steps of a test build on one another, so their order matters.
 */
#include "core/main.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "ruin_steps.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item_box.h"
#include "screens/shop/shop_menu.h"
#include "session/network_service.h"
#include "story_steps.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/missions/mission_panel.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

/// Ada in the village against the real local server, carrying the squisher brains that Jamon will ask for.
struct Villagers : testing::Test {
    // No login form is filled in here: the password goes into the environment, and the player is
    // made directly in the scene with DirectStart.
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
        // Being connected is not enough, since her data arrives afterwards. The twelve brains show
        // that her bag has come; ten are handed over later, which leaves the two that the test
        // checks.
        EXPECT_TRUE(Game.WaitUntil([&] {
            return NetworkService::IsPrimaryConnected() && Ada->Get<PlayerOtherData>()->OtherDataLoaded &&
                   Ada->NumItems("squisher brain") == 12;
        }));
        // She was made by hand and not by the scene, so the camera has to be told whom to follow.
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Ada->TheObject());
        Game.RunSeconds(1);
    }
    // The environment belongs to the whole process, so the variable is removed lest later tests
    // find it.
    ~Villagers() override { unsetenv("VORUNHALE_PASSWORD"); }

    /// Walks up to Jamon and speaks to him with the interact key.
    Ref<NPCChatBox> TalkToJamon() {
        Game.Hold(Control::A, 0.6);
        Game.RunSeconds(0.3);
        Game.Tap(Control::V);
        EXPECT_TRUE(Game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
        Game.RunSeconds(2);
        // Null if no box opened: the EXPECT above does not stop the helper, so the caller has to
        // check the result.
        return NPCChatBox::FindOpen();
    }
    void CloseBox() {
        Game.Click("Next");
        EXPECT_TRUE(Game.RunUntil([] { return !NPCChatBox::FindOpen(); }, 2));
    }
    // The panel is looked up anew at each opening. The test closes the book between its two visits
    // and so reads the second mark from a fresh panel. The short runs between the clicks give each
    // page time to come up before the next click.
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
    // The text on the screen is the client's own; this wait shows that the start of the mission
    // reached the server too.
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("evTrig", "Ada").empty(); }));
    Game.RunSeconds(2);
    Game.Screenshot(BuildFolder() / "villagers_2_mission_started.png");
    CloseBox();

    const Ref<MissionPanel> line = OpenMissions();
    EXPECT_TRUE(Game.SeesText("Turnip Trouble"));
    // The mark is a cross while the mission is open and a tick once it is done.
    EXPECT_EQ(line->MissionStatusMark->Sprite->Name(), "ui cross");
    Game.Click("Turnip Trouble");
    EXPECT_TRUE(Game.SeesText("(300xp)"));
    Game.Screenshot(BuildFolder() / "villagers_3_mission_panel.png");
    Game.Click("VorupediaMenu/close button");
    Game.RunSeconds(0.6);

    // She has not walked since the first talk, so the interact key alone reaches Jamon again.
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

/// Ada, back from the shrine with Partho's word to find the agent who hides by the building site.
struct AgentInHiding : testing::Test {
    AgentInHiding() {
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 3, .Coins = 200});
        // She has answered the Elder's call and found her uncle, who sent her back.
        Server.WriteRow("PlayerOtherData", "Ada", {{"ev", "1,2,3"}});
        Ada = Server.EnterVillage(Game, "Ada", {19.4f, 2, 11.2f})->Require<PlayerStatsEquips>();
        // The coins are part of the wait because the purchase is checked against them: 200 less 40
        // for the bomb leaves 160.
        EXPECT_TRUE(Game.WaitUntil([&] { return Ada->Get<PlayerOtherData>()->OtherDataLoaded && Ada->Coins == 200; }));
        Game.RunSeconds(1);
    }

    bool Has(Flags flag) const { return Ada->Get<PlayerOtherData>()->HasEFlag(flag); }

    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(AgentInHiding, ASmokeBombFromLottesStallDroppedInHisHidingPlaceBringsOctaveOut) {
    // Lotte sells her a smoke bomb.
    ASSERT_TRUE(Walk(Game, Ada->TheObject(), Object::Find("NPC_Lotte")->Position() + Vec3(-1.1f, 0, -0.3f), 0.3f));
    Game.Tap(Control::V);
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
    Answer(Game, "Show me your wares.");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::FindOfType<ShopMenu>()); }));
    Game.RunSeconds(0.5);
    Game.Click("smoke bomb");
    // Buy acts on the item on display, so the click waits until the details window has started and
    // shows the bomb.
    ASSERT_TRUE(Game.WaitUntil([] {
        const Ref<ItemInfoMenu> details = Object::FindOfType<ItemInfoMenu>();
        return details && details->HasStarted() && details->ItemToDisplay() == "smoke bomb";
    }));
    Game.RunSeconds(0.5);
    Game.Screenshot(BuildFolder() / "agent_1_smoke_bomb_at_lottes.png");
    Game.Click("Buy");
    ASSERT_TRUE(Game.WaitUntil([&] {
        // The purchase must show in the server's stored row as well as in the client's bag, so a
        // count changed on one side alone does not pass.
        server::Row row = Server.ReadRow("PlayerObjects", "Ada");
        return row.Map("items").Number("smoke bomb") == 1 && Ada->NumItems("smoke bomb") == 1;
    }));
    EXPECT_EQ(Ada->Coins, 160u);
    Game.Click("ShopMenu/close button");
    Game.RunSeconds(0.6);

    // No bomb brings him out where he is not.
    Ada->SetPosition({26.3f, 2, 22.2f});
    // She stays on this spot until the drop, so this also shows that standing here with the bomb
    // still in her bag opens no talk.
    Game.RunSeconds(1.5);
    EXPECT_FALSE(NPCChatBox::FindOpen());

    // She drops it from her bag where he hides, and cannot pick it up again.
    Game.Click("items");
    ASSERT_TRUE(Game.WaitUntil([] { return ItemMenu::Instance() && ItemMenu::Instance()->HasStarted(); }));
    Game.RunSeconds(0.5);
    Ref<UIItemBox> slot;
    // The box is found by its item and not by its place, so the order of the bag does not matter.
    // With no match the slot stays null and the next check stops the test.
    for (const Ref<UIItemBox>& box : ItemMenu::Instance()->ItemSection->FindAllInChildren<UIItemBox>()) {
        if (box->ItemType() == "smoke bomb") slot = box;
    }
    ASSERT_TRUE(slot);
    Game.Click(*slot->TheObject());
    ASSERT_TRUE(Game.WaitUntil([] {
        const Ref<ItemInfoMenu> details = ItemMenu::Instance() ? ItemMenu::Instance()->TheItemInfoMenu : nullptr;
        return details && details->HasStarted() && details->ItemToDisplay() == "smoke bomb";
    }));
    Game.RunSeconds(0.5);
    Game.Screenshot(BuildFolder() / "agent_2_smoke_bomb_in_the_bag.png");
    Game.Click("Drop");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    // The box can be open before his name is in it, so the name gets a wait of its own.
    EXPECT_TRUE(Game.RunUntil([&] { return static_cast<bool>(Game.SeesText("Octave, secret agent")); }, 8));
    EXPECT_TRUE(Game.SeesText("Agent Octave"));
    EXPECT_EQ(Ada->NumItems("smoke bomb"), 0u);
    Game.RunSeconds(1);
    Game.Screenshot(BuildFolder() / "agent_3_octave_smoked_out.png");
    ReadToTheEnd(Game);
    ASSERT_TRUE(Game.WaitUntil([&] { return Has(Flags::SmokeBombPartho); }));
    Game.Tap(Control::E);
    // A pickup request would need time to reach the server, so a second passes before the test
    // concludes that none was sent.
    Game.RunSeconds(1);
    EXPECT_TRUE(Server.Received("pickI", "Ada").empty()) << "a smoke bomb lying about is not for taking";
}

}  // namespace
}  // namespace vh::test
