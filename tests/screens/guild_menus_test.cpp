/*
 * Drives the guild windows as a player would, by clicks and typing, against a local server that
 * takes part in each test. A test first seeds guild and player rows on the server, then enters the
 * village, opens a window and acts in it. Results are checked on up to three sides: what the
 * window shows, which messages the server received from Ada, and what the server's rows hold
 * afterwards. The directory, its card and the member window share one guild row in the client, so
 * a change made through one of them shows in the others.
 */
#include "backend/message.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/canvas/drawing_region.h"
#include "screens/guild/create_guild_menu.h"
#include "screens/guild/guild_flag_menu.h"
#include "screens/guild/guild_member_menu.h"
#include "screens/guild/guilds_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"
#include "support/test_server.h"
#include "world/guilds/guild_utilities.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds the "perms" map of a guild, from member name to rank. The tests here treat 4 as leader, 3
// as lieutenant and 2 as chief, while 1 and 0 may change nothing.
server::Row Permissions(std::initializer_list<std::pair<const char*, int>> levels) {
    server::Row permissions;
    for (const auto& [name, level] : levels) permissions.SetNumber(name, level);
    return permissions;
}

// Guild descriptions travel as bytes and not as a string, so an expected message must hold the
// same type to compare equal.
Bytes AsByteArray(std::string_view text) { return Bytes(text.begin(), text.end()); }

/// Ada, of level 9, in the village against the real local server, with the guild windows of the interface.
struct GuildWindows : testing::Test {
    // Both numbers matter to the tests: level 9 lies just below a requirement of 10, and 400,000
    // coins pay the founding price of 300,000 with 100,000 left.
    GuildWindows() {
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 9, .Coins = 400000});
    }

    // Call this after seeding the rows Ada should start with, and before opening any window, since
    // windows are placed under the interface that exists only then. It waits for her other data
    // because that holds her guild's name. A failed ASSERT leaves only this method; the calling
    // test goes on.
    void Enter() {
        Server.EnterVillage(Game, "Ada", {4.7f, 2, 13.4f});
        Ada = PlayerStatsEquips::Player1();
        ASSERT_TRUE(Game.WaitUntil([&] { return Ada->Get<PlayerOtherData>()->OtherDataLoaded; }));
    }
    // The fields are written inside Server.Run, on the server's own world, and nothing is sent to
    // the client from here.
    void AddGuild(const char* name, std::vector<server::RowEntry> entries) {
        Server.Run([&](server::World& world) {
            for (const server::RowEntry& entry : entries) world.Rows.Open("Guilds", name).Set(entry.Name, entry.Value);
        });
    }
    // Writes only the player's own row. The guild's list "m" is separate and has to name the
    // member as well, or the two sides disagree.
    void AddMember(const char* name, const char* guild, double level, double contribution) {
        Server.AddCharacter(name);
        Server.WriteRow("PlayerObjects", name, {{"guild", guild}, {"lvl", level}, {"guildC", contribution}});
    }

    template <class Window>
    Ref<Window> Open(const char* address) {
        const Ref<Object> window = Instantiate(address, Placement(MainUI::TheMainUI()->TheObject()));
        Game.RunSeconds(0.6);
        return window->Require<Window>();
    }
    // Pass the exact number of guilds seeded: the wait compares for equality, so a wrong count
    // fails even when the list has loaded. The two frames afterwards let the rows be built from
    // the list. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    Ref<GuildsMenu> OpenDirectory(std::size_t guilds) {
        const Ref<GuildsMenu> menu = Open<GuildsMenu>("GuildsMenu");
        EXPECT_TRUE(Game.WaitUntil([&] { return menu->GuildsList().size() == guilds; }));
        Game.RunFrames(2);
        return menu;
    }
    // Reads the names from the row objects in child order, so it tells the order on the screen and
    // not that of the data behind it.
    static std::vector<std::string> Listed(const GuildsMenu& menu) {
        std::vector<std::string> names;
        for (const Ref<Object>& row : menu.ScrollListArea->Children()) {
            names.push_back(row->FindDeepChild("guild name text")->Require<Label>()->Text());
        }
        return names;
    }
    static bool Shows(const Ref<Button>& button) { return button->TheObject()->IsActive(); }
    // Lets 0.3 seconds pass first so that a message just sent can reach the server. This also
    // gives the checks for an empty result a meaning: an unwanted message would have had time to
    // arrive.
    std::vector<Message> Sent(std::string_view type) {
        Game.RunSeconds(0.3);
        return Server.Received(type, "Ada");
    }

    // Members are destroyed in reverse order, so the game goes before the server it is connected
    // to. Keep this order.
    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(GuildWindows, TheDirectorySortsByEachChoiceWithoutReadingTheGuildsAgain) {
    std::vector<std::string> many;
    // 41 members need more room than a plain guild has: the card shows 35 places without "expands"
    // and 45 with 2, so each expansion adds 5.
    for (int i = 1; i <= 41; ++i) many.push_back(fmt::format("m{}", i));
    AddGuild("alpha", {{"m", Join(many, ",")}, {"expands", 2.0}, {"tContr", 10.0}});
    // The best guild has a leader, whom the hall of fame shows.
    server::Row leader;
    leader.SetNumber("b1", 4);
    AddGuild("Bravo", {{"m", "b1,b2,b3"}, {"tLvls", 50.0}, {"perms", leader}});
    AddGuild("charlie", {{"m", "c1"}, {"tContr", 30.0}, {"tLvls", 20.0}});
    Enter();
    const Ref<GuildsMenu> menu = OpenDirectory(3);
    EXPECT_THAT(Listed(*menu), ElementsAre("alpha", "Bravo", "charlie"));
    EXPECT_TRUE(Game.SeesText("members: 41 / 45"));
    EXPECT_TRUE(Game.SeesText("members: 1 / 35"));

    Game.Click("Bravo");
    // Holds the row itself, so the comparison after all the sorting can tell the same row from a
    // fresh reading with equal content.
    const GuildsMenu::GuildRow shown = menu->ShownGuild();
    ASSERT_TRUE(shown);
    const struct {
        const char* Choice;
        std::vector<std::string> Order;
    } orders[] = {
        {"Members", {"alpha", "Bravo", "charlie"}},
        // A guild without a total counts as none.
        {"Contribution", {"charlie", "alpha", "Bravo"}},
        {"Levels", {"Bravo", "charlie", "alpha"}},
        {"Name", {"alpha", "Bravo", "charlie"}},
    };
    // Members sorts 41, 3, 1; Contribution 30, 10, none; Levels 50, 20, none. Name ignores letter
    // case, as byte order would put the capital B of Bravo before alpha.
    for (const auto& [choice, order] : orders) {
        Game.Choose("sort", choice);
        Game.RunFrames(2);
        EXPECT_EQ(Listed(*menu), order) << choice;
    }
    EXPECT_EQ(menu->ShownGuild(), shown) << "The rows are those read at first, and the card stays.";
    EXPECT_EQ(menu->GuildName_txt->Text(), "Bravo");
}

TEST_F(GuildWindows, TheCardShowsTheGuildLiterallyWithItsCrowdAndAsksToJoinWhereTheLevelAllows) {
    AddGuild("Highfolk", {{"m", "Zed"}, {"lvl", 10.0}, {"perms", Permissions({{"Zed", 4}})}});
    // The required level equals Ada's own, so meeting it exactly is enough for the button to
    // appear. Her name among the pending ones is what disables it.
    AddGuild("Queue", {{"m", "Zed"}, {"lvl", 9.0}, {"pending", "Bob,Ada"}});
    AddGuild("Open <b>Door</b>", {{"m", "Zed,Yan"},
                                  {"perms", Permissions({{"Zed", 4}, {"Yan", 1}})},
                                  {"lvl", 1.0},
                                  {"share", true},
                                  {"d", "Tea & <i>cake</i>"}});
    const std::vector<std::uint8_t> flag = Image(135, 90, Pixel::From(Colors::Red)).EncodePng();
    Server.WriteRow("private/GuildFlags", "Open <b>Door</b>", {{"png", Bytes(flag.begin(), flag.end())}});
    // The guild row holds no totals here, so the card's figures come from the members' rows:
    // levels 12 + 3 = 15 and contributions 1000 + 234 = 1,234. Yan has rank 1 and is therefore
    // missing from the leaders.
    AddMember("Zed", "Open <b>Door</b>", 12, 1000);
    AddMember("Yan", "Open <b>Door</b>", 3, 234);
    Enter();
    const Ref<GuildsMenu> menu = OpenDirectory(3);

    // The flag is hidden and shown together with the object around it, so the parent is asked.
    const auto flagShown = [&] { return menu->GuildFlag_->TheObject()->Parent()->IsActive(); };
    Game.Click("Highfolk");
    EXPECT_FALSE(Shows(menu->Join_btn)) << "Ada is below level 10.";
    EXPECT_FALSE(Shows(menu->Leave_btn));
    EXPECT_TRUE(Shows(menu->Members_btn));
    EXPECT_FALSE(Shows(menu->PendingMembers_btn)) << "She is no officer of it.";

    Game.Click("Queue");
    // Gives a flag time to arrive. Checked at once, its absence would prove nothing.
    Game.RunSeconds(0.5);
    EXPECT_FALSE(flagShown()) << "A guild without a flag shows none.";
    ASSERT_TRUE(Shows(menu->Join_btn));
    EXPECT_FALSE(menu->Join_btn->IsInteractable()) << "She has asked already.";

    Game.Click("Open <b>Door</b>");
    // The preview fills as the members' rows come in; the totals are read only once both are
    // there.
    ASSERT_TRUE(Game.WaitUntil([&] { return menu->PlayersPreviewArea->ChildCount() == 2; }));
    ASSERT_TRUE(Game.WaitUntil(flagShown)) << "The flag's address holds the name percent-encoded.";
    Game.RunFrames(2);
    // Compares the text as shown, in which tags written by players must appear as typed and not
    // act as formatting.
    EXPECT_EQ(menu->Info_txt->ShownText(),
              "Total levels: 15\nTotal contributions: 1,234\nLeaders: Zed\nMembers: 2 / 35\nLevel requirement: 1+\n"
              "Has global XP sharing!\n\nTea & <i>cake</i>");
    EXPECT_EQ(menu->GuildName_txt->ShownText(), "Open <b>Door</b>");
    ASSERT_TRUE(Shows(menu->Join_btn));
    EXPECT_TRUE(menu->Join_btn->IsInteractable());

    Game.Click("Ask to Join");
    EXPECT_THAT(Sent("joinGuild"), ElementsAre(Message("joinGuild", "Open <b>Door</b>")));
    EXPECT_FALSE(Shows(menu->Join_btn));
    // The window's row and the server's row are checked separately, since both must learn of the
    // request. The first name stands alone, with no comma before it.
    EXPECT_EQ(menu->ShownGuild()->GetString("pending"), "Ada");
    EXPECT_EQ(Server.ReadRow("Guilds", "Open <b>Door</b>").Text("pending"), "Ada");
}

TEST_F(GuildWindows, TheOnlyLeaderIsAskedBeforeLeavingDisbandsTheGuild) {
    AddGuild("Solo", {{"m", "Ada"}, {"perms", Permissions({{"Ada", 4}})}});
    // Membership is stored twice, in the guild's "m" and in the player's "guild", so both are
    // seeded.
    Server.WriteRow("PlayerObjects", "Ada", {{"guild", "Solo"}});
    Enter();
    const Ref<GuildsMenu> menu = OpenDirectory(1);
    Game.Click("Solo");
    ASSERT_TRUE(Shows(menu->Leave_btn));
    EXPECT_FALSE(Shows(menu->Join_btn));

    Game.Click("Leave");
    EXPECT_TRUE(Shows(menu->YesConfirm_btn));
    EXPECT_TRUE(Game.SeesText("only leader"));
    // The first press may only ask. Were the message sent already, staying would come too late.
    EXPECT_THAT(Sent("leaveGuild"), IsEmpty());
    Game.Click("Stay");
    EXPECT_FALSE(Shows(menu->YesConfirm_btn));
    ASSERT_TRUE(Shows(menu->Leave_btn));

    Game.Click("Leave");
    Game.Click("Disband");
    // Disbanding has no message of its own: it is the same leaveGuild, and the server's row is
    // gone once the only leader has left.
    EXPECT_THAT(Sent("leaveGuild"), ElementsAre(Message("leaveGuild")));
    EXPECT_TRUE(menu->GuildsList().empty());
    EXPECT_FALSE(menu->ShownGuild());
    EXPECT_EQ(menu->Alert_txt->Text(), "");
    EXPECT_TRUE(Server.ReadRow("Guilds", "Solo").IsEmpty());
    // Her own data is updated by the server and arrives later than the window's change, hence the
    // wait.
    ASSERT_TRUE(Game.WaitUntil([&] { return Ada->Get<PlayerOtherData>()->Guild().empty(); }));
}

TEST_F(GuildWindows, AnotherLeaderOrAPlainMemberLeavesAtOnceAndTheLastNameLeavesNoList) {
    // Ada is the last name of the members, and the guild's leader is in no list of it.
    AddGuild("Pair", {{"m", "Ada"}, {"perms", Permissions({{"Ada", 4}, {"Zed", 4}})}});
    Server.WriteRow("PlayerObjects", "Ada", {{"guild", "Pair"}});
    Enter();
    const Ref<GuildsMenu> menu = OpenDirectory(1);
    Game.Click("Pair");
    Game.Click("Leave");
    EXPECT_THAT(Sent("leaveGuild"), ElementsAre(Message("leaveGuild")));
    EXPECT_FALSE(Shows(menu->YesConfirm_btn));
    // With the last name the field itself goes, so code reading the row meets a missing list and
    // not an empty string.
    EXPECT_FALSE(menu->ShownGuild()->Contains("m"));
}

TEST_F(GuildWindows, FoundingRefusesInTheWindowAndSendsOnlyWhatCanBeSent) {
    Enter();
    Open<CreateGuildMenu>("CreateGuildMenu");
    EXPECT_TRUE(Game.SeesText("Creating a guild will cost you 300,000 coins."));
    // The flag button belongs to editing an existing guild; a founder does not get it.
    EXPECT_FALSE(Game.SeesText("FLAG"));
    // Returns the alert after one press of CREATE. The window is looked up anew each time because
    // a successful founding destroys it, and a kept reference would then be empty; "(closed)"
    // stands for that case.
    const auto attempt = [&](const std::string& name, const std::string& level) {
        Game.TypeInto("CreateGuildMenu/name", name);
        Game.TypeInto("CreateGuildMenu/level", level);
        Game.Click("CREATE");
        Game.RunFrames(2);
        const Ref<CreateGuildMenu> menu = Object::FindOfType<CreateGuildMenu>();
        return menu ? menu->Alert_txt->Text() : std::string("(closed)");
    };
    // One coin below the price, to test the limit itself. Only the client's figure changes, so the
    // refusal comes from the window.
    Ada->Coins = 299999;
    EXPECT_EQ(attempt("Tidewatchers", "5"), "Not enough money to create a guild.");
    Ada->Coins = 400000;
    const std::pair<std::string, std::string> refused[] = {
        {"Tide/Watch", "Invalid characters in guild name."},
        {"Tide.wat:ch", "Invalid characters in guild name."},
        {"Bullshit Brigade", "Cannot use profanity in guild name."},
        {"The Tide", "Please do not prefix name with \"The \"."},
        {"tHE tide", "Please do not prefix name with \"The \"."},
    };
    // The prefix rule ignores case but includes the space, which is why "Theater" below is
    // accepted while "tHE tide" is not.
    for (const auto& [name, alert] : refused) EXPECT_EQ(attempt(name, "5"), alert) << name;
    // The level travels as one byte, so 300 has to be refused before it could be cut down to 44.
    EXPECT_EQ(attempt("Theater", "300"), "The level requirement must be a number from 0 to 255.");
    EXPECT_THAT(Sent("createGuild"), IsEmpty());

    Game.TypeInto("CreateGuildMenu/description", "Actors, mostly shit ones.");
    // An empty level means 0 when founding, as the expected message shows. The description is
    // treated more mildly than the name: bad words are starred out and the guild is still founded.
    attempt("Theater", "");
    EXPECT_TRUE(Game.WaitUntil([] { return !Object::FindOfType<CreateGuildMenu>(); }))
        << "The window closes once the guild is founded.";
    EXPECT_THAT(Sent("createGuild"), ElementsAre(Message("createGuild", "Theater",
                                                         AsByteArray("Actors, mostly s*** ones."), std::uint8_t{0})));
    EXPECT_TRUE(Game.SeesText("Guild successfully created."));
    // 400,000 less the price of 300,000.
    EXPECT_EQ(Ada->Coins, 100000);
    ASSERT_TRUE(Game.WaitUntil([&] { return Ada->Get<PlayerOtherData>()->Guild() == "Theater"; }));
}

TEST_F(GuildWindows, AChiefEditsTheRulesAndAnyoneElseOnlyReadsThem) {
    AddGuild("Tidewatchers",
             {{"m", "Ada,Zed"}, {"perms", Permissions({{"Ada", 2}, {"Zed", 4}})}, {"lvl", 7.0}, {"d", "We fish."}});
    Server.WriteRow("PlayerObjects", "Ada", {{"guild", "Tidewatchers"}});
    Enter();
    // The same window serves founding and editing. Since Ada has a guild it opens as an editor,
    // filled from the guild's row, and PlayerIsChief turns true only after that row has been read.
    Ref<CreateGuildMenu> menu = Open<CreateGuildMenu>("CreateGuildMenu");
    ASSERT_TRUE(Game.WaitUntil([&] { return menu->PlayerIsChief; }));
    Game.RunFrames(2);
    EXPECT_TRUE(Game.SeesText("Edit Guild"));
    EXPECT_EQ(menu->GuildName_txt->Text(), "Tidewatchers");
    EXPECT_EQ(menu->LevelReq_txt->Text(), "7");
    EXPECT_EQ(menu->GuildDesc_txt->Text(), "We fish.");
    EXPECT_FALSE(Game.SeesText("Creating a guild"));

    // Unlike in founding, an empty level is not taken as 0 here, so an accidental clearing cannot
    // open the guild to everyone.
    Game.TypeInto("CreateGuildMenu/level", "");
    Game.Click("EDIT");
    EXPECT_THAT(Sent("editGuild"), IsEmpty()) << "An empty level is no byte.";
    Game.TypeInto("CreateGuildMenu/level", "12");
    // A letter beyond plain ASCII is sent as one question mark, although it takes two bytes in
    // UTF-8.
    Game.TypeInto("CreateGuildMenu/description", "Caf\u00e9 at dawn.");
    Game.Click("EDIT");
    EXPECT_THAT(Sent("editGuild"), ElementsAre(Message("editGuild", std::uint8_t{12}, AsByteArray("Caf? at dawn."))));
    EXPECT_EQ(Server.ReadRow("Guilds", "Tidewatchers").Number("lvl"), 12);

    Game.RunSeconds(1);
    // The rank is lowered on the server alone, so the next window has to read it from there. Rank
    // 1 is the highest that cannot edit.
    Server.Run(
        [](server::World& world) { world.Rows.Open("Guilds", "Tidewatchers").Map("perms").SetNumber("Ada", 1); });
    menu = Open<CreateGuildMenu>("CreateGuildMenu");
    ASSERT_TRUE(Game.WaitUntil([&] { return Game.SeesText("Cannot edit guild, you are not a chief."); }));
    EXPECT_FALSE(Game.SeesText("EDIT"));
    EXPECT_FALSE(menu->PlayerIsChief);
}

// Ada in "Oak" with Lia, a lieutenant, and Mo; Pip waits to join. Her rank changes in the guild row that the windows
// share, and each card shows only the buttons that the rank may use.
TEST_F(GuildWindows, EachRankSeesOnTheMemberCardOnlyTheButtonsItMayUseAndTheyWork) {
    // Zed, its leader, is away and never listed; the hall of fame names him.
    AddGuild("Oak",
             {{"m", "Ada,Lia,Mo"}, {"pending", "Pip"}, {"perms", Permissions({{"Zed", 4}, {"Ada", 0}, {"Lia", 3}})}});
    Server.WriteRow("PlayerObjects", "Ada", {{"guild", "Oak"}});
    AddMember("Lia", "Oak", 14, 2500);
    AddMember("Mo", "Oak", 3, 0);
    Server.AddCharacter("Pip");
    // The card tells contribution and status only for a member with a last log-in. Lia gets one
    // and Mo gets none, which gives both cases.
    Server.WriteRow("PlayerObjects", "Lia", {{"log", "2026-01-01T00:00:00Z"}});
    Enter();
    const Ref<GuildsMenu> directory = OpenDirectory(1);
    Game.Click("Oak");
    // This is the row that the member window reads too; the loop below changes Ada's rank through
    // it without asking the server.
    const GuildsMenu::GuildRow oak = directory->ShownGuild();
    ASSERT_TRUE(oak);
    Game.Click("Members");
    ASSERT_TRUE(Game.WaitUntil([] {
        const Ref<GuildMemberMenu> menu = Object::FindOfType<GuildMemberMenu>();
        return menu && menu->PlayerListArea->ChildCount() == 3;
    }));
    const Ref<GuildMemberMenu> members = Object::FindOfType<GuildMemberMenu>();
    EXPECT_TRUE(Game.SeesText("members"));

    // Selects a member and returns one letter for each visible button, in the fixed order K, R, A,
    // D, M. An empty string means that the card offers nothing.
    const auto buttons = [&](const char* name) {
        Game.Click(*members->PlayerListArea->Child(name));
        std::string shown;
        for (const auto& [button, letter] : {std::pair{members->Kick_btn, 'K'},
                                             {members->Permissions_btn, 'R'},
                                             {members->Allow_btn, 'A'},
                                             {members->Deny_btn, 'D'},
                                             {members->Message_btn, 'M'}}) {
            if (Shows(button)) shown += letter;
        }
        return shown;
    };
    const struct {
        int Rank;
        const char *OnMo, *OnLia, *OnHerself;
    } ranks[] = {{0, "", "", ""}, {1, "", "", ""}, {2, "", "", ""}, {3, "K", "K", ""}, {4, "KR", "KR", ""}};
    // Kicking starts at rank 3 and changing ranks at 4, and no rank may act on herself. At rank 3
    // Ada may kick Lia although they are equals.
    for (const auto& [rank, onMo, onLia, onHerself] : ranks) {
        SCOPED_TRACE(rank);
        // The visible card does not have to follow this change by itself: each check below clicks
        // the member again, which fills the card anew.
        oak->GetMap("perms").Set("Ada", rank);
        EXPECT_EQ(buttons("Mo"), onMo);
        EXPECT_EQ(buttons("Lia"), onLia);
        EXPECT_EQ(buttons("Ada"), onHerself);
    }
    // She leads now on the server too, which checks every change again.
    Server.Run([](server::World& world) { world.Rows.Open("Guilds", "Oak").Map("perms").SetNumber("Ada", 4); });
    // Called for its click alone; the letters are not needed.
    buttons("Lia");
    EXPECT_TRUE(Game.SeesText("Contribution: 2,500"));
    EXPECT_TRUE(Game.SeesText("Status: Lieutenant"));
    buttons("Mo");
    EXPECT_FALSE(Game.SeesText("Contribution: 0")) << "Without a last log-in the card tells only the level.";
    Game.Screenshot(BuildFolder() / "guild_member_card.png");

    Game.Click("Rank");
    ASSERT_TRUE(Game.WaitUntil([&] { return Game.SeesText("The rank of Mo in the guild"); }));
    // The warning belongs to the choice of Lieutenant and must not stand there before it is made.
    EXPECT_FALSE(Game.SeesText("Give it only to those you trust."));
    Game.RunSeconds(0.6);
    Game.Choose("rank choice", "Lieutenant");
    EXPECT_TRUE(Game.SeesText("Give it only to those you trust."));
    Game.Screenshot(BuildFolder() / "guild_rank_dialog.png");
    Game.Click("Done");
    EXPECT_THAT(Sent("gPerm"), ElementsAre(Message("gPerm", "Mo", std::uint8_t{3})));
    EXPECT_EQ(GuildUtilities::PermissionOf("Mo", *oak), 3) << "The windows' row knows at once.";

    buttons("Mo");
    Game.Click("Kick");
    EXPECT_THAT(Sent("guildKick"), ElementsAre(Message("guildKick", "Mo")));
    // A kick has to reach four places: the visible list, the shared row, the server's guild and
    // the player's own row, whose guild becomes an empty name.
    EXPECT_EQ(members->PlayerListArea->ChildCount(), 2u);
    EXPECT_EQ(oak->GetString("m"), "Ada,Lia");
    EXPECT_EQ(Server.ReadRow("PlayerObjects", "Mo").Text("guild"), "");

    // The old window must be gone first, because the search below is by type and could find it
    // instead of the list of those waiting.
    members->TheObject()->Require<GameMenu>()->CloseMenu();
    Game.RunSeconds(0.6);
    Game.Click("Waiting");
    ASSERT_TRUE(Game.WaitUntil([] {
        const Ref<GuildMemberMenu> menu = Object::FindOfType<GuildMemberMenu>();
        return menu && menu->PlayerListArea->ChildCount() == 1;
    }));
    const Ref<GuildMemberMenu> waiting = Object::FindOfType<GuildMemberMenu>();
    Game.Click(*waiting->PlayerListArea->Child("Pip"));
    EXPECT_TRUE(Shows(waiting->Allow_btn));
    EXPECT_TRUE(Shows(waiting->Deny_btn));
    Game.Click("Let In");
    EXPECT_THAT(Sent("allowJoinGuild"), ElementsAre(Message("allowJoinGuild", "Pip")));
    // Letting in the last one waiting removes the whole field, and the name moves to the end of
    // the members.
    EXPECT_FALSE(oak->Contains("pending"));
    EXPECT_EQ(oak->GetString("m"), "Ada,Lia,Pip");
    EXPECT_FALSE(Shows(directory->PendingMembers_btn)) << "Nobody waits any more.";
    EXPECT_EQ(Server.ReadRow("PlayerObjects", "Pip").Text("guild"), "Oak");
}

// The flag editor starts from the guild's present flag, paints over it and sends the picture, which every window that
// shows the guild then shows.
TEST_F(GuildWindows, AChiefPaintsTheFlagOverThePresentOneAndTheRoomKeepsIt) {
    AddGuild("Tidewatchers", {{"m", "Ada"}, {"perms", Permissions({{"Zed", 4}, {"Ada", 2}})}});
    Server.WriteRow("PlayerObjects", "Ada", {{"guild", "Tidewatchers"}});
    // The old flag is one plain blue, so a pixel that is still blue afterwards was not painted.
    Server.Run([](server::World& world) {
        Image striped(135, 90, Pixel::From(Color(0.2f, 0.3f, 0.6f, 1)));
        const std::vector<std::uint8_t> png = striped.EncodePng();
        world.Rows.Open("private/GuildFlags", "Tidewatchers").Set("png", Bytes(png.begin(), png.end()));
    });
    Enter();
    const Ref<CreateGuildMenu> menu = Open<CreateGuildMenu>("CreateGuildMenu");
    ASSERT_TRUE(Game.WaitUntil([&] { return menu->PlayerIsChief; }));
    Game.RunFrames(2);
    Game.Click("FLAG");
    // Waits until Done accepts clicks and not merely until the window exists.
    ASSERT_TRUE(Game.WaitUntil([] {
        const Ref<GuildFlagMenu> editor = Object::FindOfType<GuildFlagMenu>();
        return editor && editor->Done_btn->IsInteractable();
    }));
    Game.RunSeconds(0.6);
    const Ref<GuildFlagMenu> editor = Object::FindOfType<GuildFlagMenu>();
    // With a border of 4, the pixel (0, 0) checked below lies on the frame and (10, 10) lies
    // inside it.
    EXPECT_EQ(editor->DrawingArea->BorderThickness(), 4);
    Game.Click("GuildFlagMenu/palette/red");
    Game.Drag("GuildFlagMenu/canvas", {60, 0});
    Game.Screenshot(BuildFolder() / "guild_flag_editor.png");
    Game.Click("Done");
    // The message arriving does not mean that the row is written, so a little more time passes
    // before it is read.
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("setGuildFlag", "Ada").empty(); }));
    Game.RunSeconds(0.3);
    const server::Row stored = Server.ReadRow("private/GuildFlags", "Tidewatchers");
    // Points into the row above, which must therefore outlive its use.
    const Bytes* png = stored.Find<Bytes>("png");
    ASSERT_TRUE(png);
    const std::optional<Image> flag = Image::Decode(*png);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Width(), 135);
    EXPECT_EQ(flag->At(0, 0), Pixel::From(Colors::Black)) << "The frame.";
    // PNG loses nothing, so the old colour must come back exactly after being decoded, painted
    // over and encoded again.
    EXPECT_EQ(flag->At(10, 10), Pixel::From(Color(0.2f, 0.3f, 0.6f, 1))) << "The old flag where nobody painted.";
    // Counts pixels of exactly the palette's red. More than 100 of the 12,150 is enough to prove a
    // stroke without fixing the shape of the brush.
    int red = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 135; ++x) red += flag->At(x, y) == Pixel{229, 72, 77, 255} ? 1 : 0;
    }
    EXPECT_GT(red, 100) << "The stroke.";
}

}  // namespace
}  // namespace vh::test
