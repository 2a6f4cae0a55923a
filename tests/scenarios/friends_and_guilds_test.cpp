/*
 * Plays one long story with two clients in one process: befriending, a private line, a guild
 * founded, joined and run, its flag painted, and a member put out. Each step builds on what the
 * step before left on the server, so the steps cannot be reordered or run alone. Lookups such as
 * FindOfType and Player1 answer for whichever game is current, which is why the helpers make their
 * game current before looking anything up. Outcomes are awaited on the other player's screen, in a
 * client's own data or in the server's rows. Windows are closed between steps, so that a later
 * lookup by type or label does not meet an old one.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/guild/create_guild_menu.h"
#include "screens/guild/guild_features_menu.h"
#include "screens/guild/guild_flag_menu.h"
#include "screens/guild/guild_group_chat_menu.h"
#include "screens/guild/guild_member_menu.h"
#include "screens/guild/guilds_menu.h"
#include "screens/messages/friend_log_on_alert.h"
#include "screens/messages/friend_menu.h"
#include "screens/messages/messages_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Ada in the village and Bob in the field, each in a game of his own against the real local server, become friends
/// and found and run a guild together, each step seen on both screens. The guild's name and their lines hold markup
/// and an ampersand, which every screen shows as it stands.
struct FriendsAndGuilds : testing::Test {
    // Besides naming the characters, these serve as the labels that are clicked and the child
    // names looked up in the member lists.
    static constexpr const char* Ada = "Ada";
    static constexpr const char* Bob = "Bob";

    FriendsAndGuilds() {
        for (const char* name : {Ada, Bob}) Server.AddCharacter(name);
        Server.Grant(Ada, {.Level = 9, .Coins = 400000});
        // Bob's 6 lies above the 5 that Ada later types into the guild's level field.
        Server.Grant(Bob, {.Level = 6});
        // Bob's game is left out on purpose: the test needs him offline first, so that his arrival
        // can raise the log-on notice.
        Server.EnterVillage(AdaGame, Ada, {4.7f, 2, 13.4f});
    }

    // Puts a window under the main UI straight from its address, without a menu button, and lets
    // it settle before handing it back. The address must name an object that carries the Window
    // component, since it is required and not merely looked for.
    template <class Window>
    static Ref<Window> Open(TestGame& game, const char* address) {
        game.MakeCurrent();
        const Ref<Object> window = Instantiate(address, Placement(MainUI::TheMainUI()->TheObject()));
        game.RunSeconds(0.6);
        return window->Require<Window>();
    }
    /// Until the room has stored the friend: the window looks the name up first, and closing it before that would
    /// forget the friend.
    void AddFriend(TestGame& game, const char* name) {
        game.MakeCurrent();
        // Read after MakeCurrent, as Player1 belongs to the current game; the name then picks the
        // row to watch on the server.
        const std::string self = PlayerStatsEquips::Player1()->Name();
        game.Click("friends");
        EXPECT_TRUE(game.WaitUntil([] { return static_cast<bool>(Object::FindOfType<FriendMenu>()); }));
        game.RunSeconds(0.6);
        game.Click("Add Friend");
        game.TypeInto("new friend", name);
        game.Tap(Control::Enter);
        // The row proves that the friend is stored, the text that the window shows the friend.
        EXPECT_TRUE(game.WaitUntil([&] {
            return Contains(Server.ReadRow("PlayerOtherData", self).Text("friends"), name) && game.SeesText(name);
        })) << name;
    }
    // Reads what the client itself believes, not the server's row, so waiting on it proves that
    // the news reached that player. It is empty while the player has no guild.
    static std::string GuildOf(TestGame& game) {
        game.MakeCurrent();
        return PlayerStatsEquips::Player1()->Require<PlayerOtherData>()->Guild();
    }
    // Asks for the button's own switch, so the answer is about the button and not about whether
    // the menu around it is showing.
    static bool GuildButtonShows(TestGame& game) {
        game.MakeCurrent();
        return Object::FindOfType<PlayerUIHandler>()->TheObject()->Child("menu buttons/guild")->IsActiveSelf();
    }
    // Leaves the given game current, and callers build on that: straight after Close(AdaGame),
    // Player1 is Ada.
    static void Close(TestGame& game) {
        game.MakeCurrent();
        GameMenu::CloseAll();
        game.RunSeconds(0.6);
    }

    /// What the friends' log-on notices in a game say, caught in the frame that each shows: one shows for a few
    /// seconds, which may pass while the friend's own game is still coming into its area.
    struct NoticeWatch {
        explicit NoticeWatch(TestGame& game) {
            // The hook is kept in a static table under this object's address, hence no copying,
            // and it holds a reference to the game, which must outlive the watch. As the table is
            // not tied to one game, the hook makes its own game current before looking.
            TestGame::AfterEachFrame[this] = [this, &game] {
                game.MakeCurrent();
                const Ref<FriendLogOnAlert> notice = Object::FindOfType<FriendLogOnAlert>();
                // A notice stays up for many frames; comparing it with the last one seen records
                // its labels once.
                if (!notice || notice == Seen) return;
                Seen = notice;
                for (const Ref<Label>& label : notice->FindAllInChildren<Label>()) Said.push_back(label->Text());
            };
        }
        // The hook uses this object, so it has to leave the table before the object is gone.
        ~NoticeWatch() { TestGame::AfterEachFrame.erase(this); }
        NoticeWatch(const NoticeWatch&) = delete;
        NoticeWatch& operator=(const NoticeWatch&) = delete;

        Ref<FriendLogOnAlert> Seen;
        std::vector<std::string> Said;
    };

    // Declared before the games, so it is destroyed after them and is still there while they shut
    // down.
    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(FriendsAndGuilds, TwoPlayersInDifferentAreasBefriendTalkAndRunAGuildTogether) {
    // Ada befriends Bob before he comes; as she has been here long enough for the room to tell news, she is told.
    AddFriend(AdaGame, Bob);
    AdaGame.Screenshot(BuildFolder() / "friends_befriended.png");
    Close(AdaGame);
    // Moves the load time back to just past the delay instead of waiting the delay out.
    PlayerStatsEquips::Player1()->Require<PlayerOtherData>()->TimeLoadedAt -= PlayerOtherData::FriendNoticeDelay + 1;
    {
        // The watch has to stand before Bob enters, because the notice may come and go during
        // EnterArea. The block ends it before the next steps switch between the games.
        const NoticeWatch notices(AdaGame);
        Server.EnterArea(BobGame, Bob, 2, {-14, 2, 12});
        ASSERT_TRUE(AdaGame.WaitUntil([&] { return !notices.Said.empty(); }));
        EXPECT_THAT(notices.Said, testing::Contains(std::string(Bob) + " logged on"));
    }
    // Ada's adding Bob does not stand in for this: Bob's own row must come to hold Ada.
    AddFriend(BobGame, Ada);
    Close(BobGame);

    // A private line, and one that the wire refuses, which nobody sends and which disconnects nobody.
    AdaGame.Click("friends");
    AdaGame.RunSeconds(0.6);
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("online"); }));
    AdaGame.Click(Bob);
    AdaGame.Click("Message");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<MessagesMenu>()); }));
    AdaGame.RunSeconds(0.6);
    AdaGame.TypeInto("line", "Meet me at <b>the well</b> & bring bait");
    AdaGame.Tap(Control::Enter);
    AdaGame.TypeInto("line", "cut <EOF> here");
    AdaGame.Tap(Control::Enter);
    BobGame.MakeCurrent();
    const std::string line = std::string(Ada) + ": Meet me at <b>the well</b> & bring bait";
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText(line); }));
    // The refused line was entered right after the good one, so half a second more gives it time
    // to turn up if it had been sent.
    BobGame.RunSeconds(0.5);
    BobGame.Screenshot(BuildFolder() / "friends_private_line.png");
    EXPECT_FALSE(BobGame.SeesText("cut"));
    // Bob's game is current here and Ada's two lines on, so the same call checks first the
    // receiver's connection and then the sender's.
    EXPECT_TRUE(NetworkService::IsPrimaryConnected());
    AdaGame.MakeCurrent();
    EXPECT_TRUE(NetworkService::IsPrimaryConnected());
    Close(AdaGame);
    Close(BobGame);

    // Ada founds the guild; Bob asks to join and Ada lets him in.
    Open<CreateGuildMenu>(AdaGame, "CreateGuildMenu");
    AdaGame.TypeInto("CreateGuildMenu/name", "<b>Salt & Co");
    AdaGame.TypeInto("CreateGuildMenu/level", "5");
    AdaGame.Click("CREATE");
    // The same text as typed, with its unclosed tag. It is both what the screens must show and the
    // key of the guild's row on the server.
    const std::string guild = "<b>Salt & Co";
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return GuildOf(AdaGame) == guild; }));

    Open<GuildsMenu>(BobGame, "GuildsMenu");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText(guild); })) << "Its name shows as it stands.";
    BobGame.Click(guild);
    BobGame.Click("Ask to Join");
    // An exact match, so Bob must be the one name waiting and not merely one among several.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return Server.ReadRow("Guilds", guild).Text("pending") == Bob; }));
    Close(BobGame);

    Open<GuildsMenu>(AdaGame, "GuildsMenu");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText(guild); }));
    AdaGame.Click(guild);
    AdaGame.Click("Waiting");
    // The window can exist before its list has arrived, so both are awaited before a child of the
    // list is looked up.
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        const Ref<GuildMemberMenu> waiting = Object::FindOfType<GuildMemberMenu>();
        return waiting && waiting->Players().size() == 1;
    }));
    AdaGame.RunSeconds(0.6);
    // Clicks Bob's entry as an object taken from the list, so that his name shown elsewhere on the
    // screen cannot be hit instead.
    AdaGame.Click(*Object::FindOfType<GuildMemberMenu>()->PlayerListArea->Child(Bob));
    AdaGame.Click("Let In");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return GuildOf(BobGame) == guild; })) << "Bob learns it in the field.";
    // Gives the button a moment to follow the guild value that has just changed.
    BobGame.RunFrames(2);
    EXPECT_TRUE(GuildButtonShows(BobGame)) << "His guild button shows.";

    // Ada makes Bob an officer.
    Close(AdaGame);
    Open<GuildsMenu>(AdaGame, "GuildsMenu");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText(guild); }));
    AdaGame.Click(guild);
    AdaGame.Click("Members");
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        const Ref<GuildMemberMenu> members = Object::FindOfType<GuildMemberMenu>();
        return members && members->Players().size() == 2;
    }));
    AdaGame.RunSeconds(0.6);
    AdaGame.Click(*Object::FindOfType<GuildMemberMenu>()->PlayerListArea->Child(Bob));
    AdaGame.Click("Rank");
    AdaGame.RunSeconds(0.6);
    AdaGame.Choose("rank choice", "Officer");
    AdaGame.Click("Done");
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        // A local copy of the row, which must stay alive while ranks points into it. Find gives
        // null as long as the row has no ranks, so the wait simply goes on; "Officer" arrives as
        // the number 1.
        const server::Row row = Server.ReadRow("Guilds", guild);
        const server::Row* ranks = row.Find<server::Row>("perms");
        return ranks && ranks->Number(Bob) == 1;
    }));
    Close(AdaGame);

    // An announcement and the group chat.
    AdaGame.Click("guild");
    AdaGame.RunSeconds(0.6);
    AdaGame.Click("New Announcement");
    AdaGame.RunSeconds(0.6);
    AdaGame.TypeInto("headline", "Nets & tides");
    AdaGame.TypeInto("words", "We sail at dawn.");
    AdaGame.Click("Announce");
    AdaGame.RunSeconds(0.6);
    // The count is part of the label and has to match: 0 before Ada opens the chat, 1 on Bob's
    // button after she has opened it and written a line.
    AdaGame.Click("Group Chat (0)");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<GuildGroupChatMenu>()); }));
    AdaGame.RunSeconds(0.6);
    AdaGame.TypeInto("line", "Who sails <b>with</b> me?");
    AdaGame.Tap(Control::Enter);

    BobGame.MakeCurrent();
    BobGame.Click("guild");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("We sail at dawn."); }));
    EXPECT_TRUE(BobGame.SeesText("Nets & tides"));
    BobGame.Screenshot(BuildFolder() / "guild_announcement_seen.png");
    BobGame.Click("Group Chat (1)");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("Who sails <b>with</b> me?"); }));
    BobGame.RunSeconds(0.6);
    BobGame.TypeInto("line", "Aye");
    BobGame.Tap(Control::Enter);
    AdaGame.MakeCurrent();
    // Looks for "Bob(", the start of the name as the chat writes it before a line; what stands
    // inside the brackets is left open.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText(std::string(Bob) + "("); }));
    AdaGame.Screenshot(BuildFolder() / "guild_chat_both.png");
    Close(AdaGame);

    // Ada paints the flag, and Bob's directory shows it.
    Open<CreateGuildMenu>(AdaGame, "CreateGuildMenu");
    AdaGame.Click("FLAG");
    // The editor counts as ready when its Done button can be pressed, not when the window appears;
    // painting waits for that.
    ASSERT_TRUE(AdaGame.WaitUntil([] {
        const Ref<GuildFlagMenu> editor = Object::FindOfType<GuildFlagMenu>();
        return editor && editor->Done_btn->IsInteractable();
    }));
    AdaGame.RunSeconds(0.6);
    AdaGame.Click("GuildFlagMenu/palette/gold");
    AdaGame.Drag("GuildFlagMenu/canvas", {80, 0});
    AdaGame.Click("Done");
    // The flag has to reach the server before Bob opens his directory, or he could be shown the
    // guild without it.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("setGuildFlag", Ada).empty(); }));
    Close(AdaGame);
    BobGame.MakeCurrent();
    GameMenu::CloseAll();
    // Kept, unlike the other opened windows, because the flag is checked through this very window.
    const Ref<GuildsMenu> bobDirectory = Open<GuildsMenu>(BobGame, "GuildsMenu");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText(guild); }));
    BobGame.Click(guild);
    // The flag's parent is switched on when there is a flag to show, so its state stands for the
    // picture having come.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobDirectory->GuildFlag_->TheObject()->Parent()->IsActive(); }));
    BobGame.Screenshot(BuildFolder() / "guild_flag_seen.png");
    Close(BobGame);

    // Ada kicks Bob, whose guild windows close.
    Open<GuildsMenu>(AdaGame, "GuildsMenu");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText(guild); }));
    AdaGame.Click(guild);
    AdaGame.Click("Members");
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        const Ref<GuildMemberMenu> members = Object::FindOfType<GuildMemberMenu>();
        return members && members->Players().size() == 2;
    }));
    AdaGame.RunSeconds(0.6);
    AdaGame.Click(*Object::FindOfType<GuildMemberMenu>()->PlayerListArea->Child(Bob));
    AdaGame.Click("Kick");
    ASSERT_TRUE(BobGame.WaitUntil([&] { return GuildOf(BobGame).empty(); }));
    BobGame.RunFrames(2);
    EXPECT_FALSE(Object::FindOfType<GuildGroupChatMenu>()) << "His guild's chat closes at once.";
    EXPECT_FALSE(GuildButtonShows(BobGame));
    // Member names are joined by commas, so a row holding just "Ada" proves that Bob's name is
    // gone and that no separator is left behind.
    EXPECT_EQ(Server.ReadRow("Guilds", guild).Text("m"), Ada);
}

}  // namespace
}  // namespace vh::test
