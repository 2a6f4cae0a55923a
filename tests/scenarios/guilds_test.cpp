/*
 * Plays through the founding and joining of a guild, from the talk with Gil to the list of those
 * who wait. Ada founds a guild in her game, Bob finds it in his and asks to join, and Ada then
 * sees his request. Enter places a player by Gil and waits for the player's data, AskGil picks a
 * response, and Directory builds on AskGil to open the roll and wait for its entries. Each step
 * needs the ones before it, so their order matters.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/guild/create_guild_menu.h"
#include "screens/guild/guild_member_menu.h"
#include "screens/guild/guilds_menu.h"
#include "shell/menus/game_menu.h"
#include "support/test_server.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {
namespace {

/// Ada, who can afford a guild, and Bob, each in a game of his own beside Gil of the watch, who keeps the roll of
/// guilds, in a world that has its sample guilds.
struct Guilds : testing::Test {
    Guilds() {
        for (const char* name : {"Ada", "Bob"}) {
            Server.AddCharacter(name);
            // Both have seen the Elder, so the watch lets them be.
            Server.WriteRow("PlayerOtherData", name, {{"ev", "1"}});
        }
        // Founding costs 300,000, which leaves Ada 20,000 of these coins. Bob's level 5 is above
        // the 3 that her guild asks for.
        Server.Grant("Ada", {.Level = 10, .Coins = 320000});
        Server.Grant("Bob", {.Level = 5});
    }

    static void Enter(TestServer& server, TestGame& game, const char* name) {
        server.EnterVillage(game, name, {21.5f, 2, 16.2f});
        const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
        // The player object can exist before its data is loaded, and the guild's name is read from
        // that data.
        EXPECT_TRUE(game.WaitUntil([&] { return player->Get<PlayerOtherData>()->OtherDataLoaded; }));
        game.RunSeconds(1);
    }
    /// Speaks to Gil with the interact key and picks a response.
    static void AskGil(TestGame& game, const char* response) {
        game.MakeCurrent();
        game.Tap(Control::V);
        // A failed ASSERT_ leaves only AskGil and not the test, so callers check for the window
        // they asked for.
        ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
        game.RunSeconds(2.5);
        game.Click(response);
        game.RunSeconds(0.8);
    }
    static Ref<GuildsMenu> Directory(TestGame& game, std::size_t guilds) {
        AskGil(game, "Show me the roll of guilds.");
        Ref<GuildsMenu> menu;
        // The menu can be there before its rows are, so the wait is for the expected number of
        // guilds too.
        EXPECT_TRUE(game.WaitUntil([&] {
            menu = Object::FindOfType<GuildsMenu>();
            return menu && menu->GuildsList().size() == guilds;
        }));
        game.RunFrames(2);
        return menu;
    }
    static void Look(TestGame& game, const char* file) {
        game.RunSeconds(1);
        game.Screenshot(BuildFolder() / file);
    }

    // The roll holds four guilds once Ada's is added, so this world starts with three.
    TestServer Server{true};
    TestGame AdaGame, BobGame;
};

TEST_F(Guilds, AdaFoundsAGuildThatBothSeeListedAndBobAsksToJoinIt) {
    Enter(Server, AdaGame, "Ada");
    AskGil(AdaGame, "I want to found a guild.");
    ASSERT_TRUE(Object::FindOfType<CreateGuildMenu>());
    EXPECT_TRUE(AdaGame.SeesText("Creating a guild will cost you 300,000 coins."));
    AdaGame.TypeInto("CreateGuildMenu/name", "Tidewatchers");
    AdaGame.TypeInto("CreateGuildMenu/level", "3");
    AdaGame.TypeInto("CreateGuildMenu/description", "Anglers & <i>friends</i> of the shore.");
    Look(AdaGame, "guild_founding.png");
    AdaGame.Click("CREATE");
    // The window closes when the founding goes through, so its absence is the signal to check the
    // message and the coins.
    ASSERT_TRUE(AdaGame.WaitUntil([] { return !Object::FindOfType<CreateGuildMenu>(); }));
    EXPECT_TRUE(AdaGame.SeesText("Guild successfully created."));
    EXPECT_EQ(PlayerStatsEquips::Player1()->Coins, 20000);
    ASSERT_TRUE(AdaGame.WaitUntil(
        [] { return PlayerStatsEquips::Player1()->Get<PlayerOtherData>()->Guild() == "Tidewatchers"; }));

    Ref<GuildsMenu> adaDirectory = Directory(AdaGame, 4);
    AdaGame.Click("Tidewatchers");
    // The founder is the only member so far, hence one child in the preview.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return adaDirectory->PlayersPreviewArea->ChildCount() == 1; }));
    EXPECT_TRUE(AdaGame.SeesText("Leaders: Ada"));
    EXPECT_TRUE(AdaGame.SeesText("Anglers & <i>friends</i> of the shore."));
    EXPECT_TRUE(adaDirectory->Leave_btn->TheObject()->IsActive());
    Look(AdaGame, "guild_directory_own.png");
    // Closed so that the later call to Directory finds a fresh window and not this one, whose list
    // dates from before Bob asked.
    adaDirectory->TheObject()->Require<GameMenu>()->CloseMenu();

    Enter(Server, BobGame, "Bob");
    const Ref<GuildsMenu> bobDirectory = Directory(BobGame, 4);
    BobGame.Click("Lantern Keepers");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobDirectory->GuildFlag_->TheObject()->Parent()->IsActive(); }));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobDirectory->PlayersPreviewArea->ChildCount() == 4; }));
    EXPECT_TRUE(bobDirectory->Join_btn->TheObject()->IsActive()) << "Bob has the level that it asks for.";
    Look(BobGame, "guild_directory_sample.png");

    BobGame.Click("Tidewatchers");
    BobGame.Click("Ask to Join");
    // Read from the server's own row, so the request is proved to be stored and not merely shown
    // in Bob's game.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return Server.ReadRow("Guilds", "Tidewatchers").Text("pending") == "Bob"; }));
    EXPECT_FALSE(bobDirectory->Join_btn->TheObject()->IsActive());

    // No MakeCurrent is needed before this, as AskGil does it for Ada's game inside Directory.
    adaDirectory = Directory(AdaGame, 4);
    AdaGame.Click("Tidewatchers");
    ASSERT_TRUE(adaDirectory->PendingMembers_btn->TheObject()->IsActive()) << "Her leader sees who waits.";
    AdaGame.Click("Waiting");
    Ref<GuildMemberMenu> waiting;
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        waiting = Object::FindOfType<GuildMemberMenu>();
        return waiting && waiting->Players().contains("Bob");
    }));
    // The same menu class also lists the members online, so the type is what tells the waiting
    // list apart.
    EXPECT_EQ(waiting->MenuType(), GuildMemberMenu::GuildMemberMenuType::PENDING);
    Look(AdaGame, "guild_waiting_list.png");
}

}  // namespace
}  // namespace vh::test
