/*
 * Runs the actions that dialogues call by name against a test server and a signed-in player, and
 * checks what they change: event flags, items, alerts, sounds, the text of an open box and the
 * dump gate. The fixture signs in, joins an area, waits for the stored data and only then calls
 * Init, since the actions read the player's flags and send messages. Effects that pass through the
 * server or the scene take time, so the tests wait on a condition or run frames before they look.
 */
#include "world/dialogue/talk_box_calls.h"

#include "core/init_convention.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/scene/template.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/heard_sounds.h"
#include "support/scripted_server.h"
#include "support/test_server.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/mechanisms/garbage_dump_gate.h"

namespace vh::test {
namespace {

using Flag = EventFlags::Flags;
using testing::ElementsAre;

/// Ada, signed in to area 1 with her stored data loaded, and the actions of a box she talks in.
struct TalkBoxCallsTest : testing::Test {
    TalkBoxCallsTest() {
        AllStats::LoadNow();
        Server.AddCharacter("Ada");
        Server.Serve(Game);
        const Ref<Object> ada = Game.Make(R"(<Object name="Ada" extends="Local Session">
            <PlayerStatsEquips/><PlayerOtherData/><AudioSource/></Object>)");
        Player = ada->Require<PlayerStatsEquips>();
        Data = ada->Require<PlayerOtherData>();
        const auto service = ada->Require<NetworkService>();
        service->Password = TestServer::Password;
        Caught<Ref<Client>> signedIn;
        service->ConnectToBackend(signedIn, {});
        signedIn.Next(Game);
        service->ConnectToArea(1, {}, {});
        EXPECT_TRUE(Game.WaitUntil([&] { return Data->OtherDataLoaded && NetworkService::IsPrimaryConnected(); }));
        Instantiate("Main UI");
        // Calls is a plain member and is not built from XML, so its assets are filled in by hand
        // before Init.
        Calls.MissionAlertText_asset.Address = "Mission Alert Text";
        Calls.MissionComplete_sound = Assets::Get<Sound>("mission complete");
        Calls.SideMissionStart_sound = Assets::Get<Sound>("mission start");
        Calls.SideMissionComplete_sound = Assets::Get<Sound>("level up");
        Calls.Init(Player);
    }

    // Members are destroyed in reverse order, so the server outlives the game that is connected to
    // it.
    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Player;
    Ref<PlayerOtherData> Data;
    TalkBoxCalls Calls;
    HeardSounds Heard;
};

TEST_F(TalkBoxCallsTest, CompletingASideMissionReportsItTakesTheItemsAndSetsTheFlagOnce) {
    Player->GiveItem("squisher brain", 12);
    // Flag 22 with "True" completes the mission. It takes ten of the 12 brains, which leaves 2.
    Calls.SetEventFlag({"22", "True", "2"});
    EXPECT_EQ(Player->NumItems("squisher brain"), 2u);
    EXPECT_TRUE(Data->HasEFlag(Flag::Collected10SquisherForJamon));
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("evTrig", "Ada").empty(); }));
    EXPECT_THAT(Server.Received("compSideMission", "Ada"), ElementsAre(Message("compSideMission", std::uint16_t{22})));
    EXPECT_THAT(Server.Received("evTrig", "Ada"), ElementsAre(Message("evTrig", 22u)));
    Game.RunFrames(3);
    EXPECT_TRUE(Game.SeesText("Side mission complete!"));
    EXPECT_EQ(Heard.Count("mission complete"), 1);
    EXPECT_EQ(Heard.Count("level up"), 1);

    Calls.SetEventFlag({"22", "True"});
    // Gives a repeated message time to reach the server before the count is read.
    Game.RunSeconds(0.2);
    EXPECT_EQ(Heard.Count("mission complete"), 1) << "the flag is held already";
    EXPECT_EQ(Server.Received("evTrig", "Ada").size(), 1u);
}

TEST_F(TalkBoxCallsTest, StartingOneFactoryCardsAndWrongParameters) {
    Calls.SetEventFlag({"21", "False", "1"});
    EXPECT_TRUE(Data->HasEFlag(Flag::StartedCollect10Squishers));
    Game.RunFrames(3);
    EXPECT_TRUE(Game.SeesText("A new side mission has started!"));
    EXPECT_EQ(Heard.Count("mission start"), 1);

    // Two kinds of item fill the inventory, so the card finds no place and neither the flag nor
    // the sound may come.
    Player->MaxItemTypes = 2;
    Player->GiveItem("arrow", 1);
    Player->GiveItem("crab leg", 1);
    Calls.SetEventFlag({"5", "True"});
    EXPECT_FALSE(Data->HasEFlag(Flag::GotFactoryID)) << "no room for the card";
    EXPECT_EQ(Heard.Count("mission complete"), 0);

    EXPECT_THROW(Calls.SetEventFlag({"9", "False", "300"}), GameError);
    EXPECT_THROW(Calls.ChangeTalkBoxHeader({"Ann", "Bo"}), GameError);
    EXPECT_THROW(Calls.Perform("Nothing", nullptr), GameError);
    EXPECT_THROW(Calls.Init(Player), AlreadyInitializedException);
}

TEST_F(TalkBoxCallsTest, TheDonationDroneDropsAreSummedInTheOpenBox) {
    Server.WriteRow("DonationItems", "drop 1", {{"i", "stage 2 fire rune_c12"}});
    Server.WriteRow("DonationItems", "drop 2", {{"i", "leather cap"}});
    Server.WriteRow("DonationItems", "drop 3", {{"i", "fire stone collection"}});
    // The action is not handed a box, so one must be open before it is called. It first shows a
    // waiting text and replaces it when the rows have come.
    const Ref<NPCChatBox> box =
        Instantiate("NPCChatMenu", Placement(MainUI::TheMainUI()->TheObject()))->Require<NPCChatBox>();
    box->Init(Player, "Lotte");
    Calls.ShowDonationDroneDrops();
    EXPECT_EQ(box->Words(), "Give me a minute...");
    ASSERT_TRUE(Game.WaitUntil([&] { return box->Words() != "Give me a minute..."; }));
    // The rune is looked up without its _c12. The third row adds nothing to the money, and one of
    // the three rows counts as a rune or stone.
    const std::uint32_t worth =
        AllStats::GetItemStats("stage 2 fire rune")->Worth() + AllStats::GetItemStats("leather cap")->Worth();
    EXPECT_EQ(box->Words(), "Total monetary value of all upcoming item drops are " + ToCommaString(worth) +
                                ".  There are also 1 runes and stones scheduled to drop.");
    EXPECT_EQ(box->DialogueID(), NPCChatBox::CustomTextID);
}

// The first press starts the gate and the one at 0.5 seconds is ignored. The gate is fully tipped
// at 1.1 seconds and still at 2.9, and lies flat again at 4.2; the last second shows that no late
// second round follows.
TEST_F(TalkBoxCallsTest, TheDumpGateTipsOpenHoldsAndFallsShut) {
    const auto gate = Game.Make(R"(<Object name="dump gate"><GarbageDumpGate/></Object>)")->Require<GarbageDumpGate>();
    Calls.RaiseDumpGate();
    EXPECT_TRUE(gate->GateMoving());
    Game.RunSeconds(0.5);
    Calls.RaiseDumpGate();
    Game.RunSeconds(0.6);
    EXPECT_NEAR(gate->LocalAngles().z, GarbageDumpGate::TipDegrees, 0.01);
    Game.RunSeconds(1.8);
    EXPECT_NEAR(gate->LocalAngles().z, GarbageDumpGate::TipDegrees, 0.01) << "held open";
    Game.RunSeconds(1.3);
    EXPECT_NEAR(gate->LocalAngles().z, 0, 0.01);
    EXPECT_FALSE(gate->GateMoving()) << "a press while it moved did not start it again";
    Game.RunSeconds(1);
    EXPECT_NEAR(gate->LocalAngles().z, 0, 0.01);
}

}  // namespace
}  // namespace vh::test
