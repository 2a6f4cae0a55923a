/*
 * Drives two game clients against one local server to check that what one guild member does in the
 * guild screens shows in the other's game. The fixture seeds the guild and puts both players in
 * the world; the tests then click and type in one game and wait for the outcome there, in the
 * other or on the server. Object lookups take no game, so a test makes the right one current
 * before it looks. The first test is one long story whose later steps lean on earlier ones, while
 * the second hands a message straight to the client.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "screens/guild/guild_features_members_page.h"
#include "screens/guild/guild_features_menu.h"
#include "screens/guild/guild_group_chat_menu.h"
#include "screens/guild/guild_member_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Ada leads "Oak", which Bob has joined; each plays in a game of his own against the real local server, Ada in the
/// village and Bob in the field.
struct GuildHub : testing::Test {
    // Cy is a member without a game, which gives the member list someone offline. Ada alone gets
    // an entry in perms, and the first test relies on that when it finds no announcement button at
    // Bob's.
    GuildHub() {
        for (const char* name : {"Ada", "Bob", "Cy"}) Server.AddCharacter(name);
        Server.Run([](server::World& world) {
            server::Row& guild = world.Rows.Open("Guilds", "Oak");
            guild.Set("m", std::string("Ada,Bob,Cy"));
            guild.Set("share", true);
            guild.Map("perms").SetNumber("Ada", 4);
        });
        // Membership is written on both sides: the guild's row names its members, and each
        // player's row names the guild.
        for (const char* name : {"Ada", "Bob", "Cy"}) Server.WriteRow("PlayerObjects", name, {{"guild", "Oak"}});
        Server.WriteRow("PlayerObjects", "Cy", {{"log", "2026-01-01T00:00:00Z"}});
        Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
        Server.EnterArea(BobGame, "Bob", 2, {-14, 2, 12});
    }

    // The Ref is empty when the hub never opens. This function can't end the test itself, since
    // ASSERT_ macros need a function that returns void, so callers assert on the result before
    // they use it.
    static Ref<GuildFeaturesMenu> OpenHub(TestGame& game) {
        game.MakeCurrent();
        game.Click("guild");
        EXPECT_TRUE(game.WaitUntil([] { return static_cast<bool>(Object::FindOfType<GuildFeaturesMenu>()); }));
        game.RunSeconds(0.6);
        return Object::FindOfType<GuildFeaturesMenu>();
    }
    // Inside this struct the plain name Label means this function, hence vh::Label for the widget.
    static std::string Label(const Ref<Button>& button) { return button->FindInChildren<vh::Label>()->Text(); }

    // Declared before the games, so it is built first and destroyed after them.
    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(GuildHub, AnAnnouncementTheGroupChatAndTheSharingSwitchReachTheOtherMember) {
    const Ref<GuildFeaturesMenu> adaHub = OpenHub(AdaGame);
    ASSERT_TRUE(adaHub);
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Label(adaHub->XpNear_btn) == "Nearby (0)"; }));
    EXPECT_EQ(Label(adaHub->GroupChat_btn), "Group Chat (0)");
    AdaGame.Click("New Announcement");
    AdaGame.RunSeconds(0.6);
    AdaGame.TypeInto("headline", "<b>Tide</b> at dawn");
    AdaGame.TypeInto("words", "Bring nets & bait.");
    AdaGame.Click("Announce");
    // Waiting for the server's receipt keeps Bob from opening his hub before the announcement is
    // there to be seen.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("guildAnnounce", "Ada").empty(); }));

    const Ref<GuildFeaturesMenu> bobHub = OpenHub(BobGame);
    ASSERT_TRUE(bobHub);
    // Only the angle brackets are dropped, and the letters and slash between them stay; the
    // ampersand in the words below survives as well.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("bTide/b at dawn"); }))
        << "The room shows the headline without the marks that would make it markup.";
    EXPECT_TRUE(BobGame.SeesText("Bring nets & bait."));
    EXPECT_FALSE(BobGame.SeesText("New Announcement")) << "Bob is no chief.";
    BobGame.Screenshot(BuildFolder() / "guild_hub_announcement.png");

    BobGame.Click("Nearby (0)");
    ASSERT_TRUE(BobGame.WaitUntil(
        [] { return PlayerStatsEquips::Player1()->Require<PlayerOtherData>()->GuildXPShareSetting() == 1; }));
    // Yellow marks the switch as on: 235/255 is 0.92156863 and 4/255 is 0.015686275.
    EXPECT_EQ(bobHub->XpNear_btn->Get<UiImage>()->Tint, Color(1, 0.92156863f, 0.015686275f, 1));

    BobGame.Click("Members");
    // Three entries for the seeded list Ada,Bob,Cy, so Bob sees himself here too.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobHub->MembersPage->Members().size() == 3; }));
    BobGame.RunFrames(2);
    EXPECT_TRUE(BobGame.SeesText("online"));
    EXPECT_TRUE(BobGame.SeesText("offline")) << "Cy was last seen long ago and is not asked after.";
    BobGame.Screenshot(BuildFolder() / "guild_hub_members.png");
    BobGame.Click("Members Online");
    ASSERT_TRUE(BobGame.WaitUntil([] {
        // The window is looked up anew in each poll, as it may not exist yet. One player is
        // expected: Cy has no game, and Bob is not shown to himself in this list.
        const Ref<GuildMemberMenu> online = Object::FindOfType<GuildMemberMenu>();
        return online && online->Players().size() == 1;
    }));
    EXPECT_TRUE(Object::FindOfType<GuildMemberMenu>()->Players().contains("Ada"));
    BobGame.Click("Ada");
    EXPECT_TRUE(BobGame.SeesText("Message"));

    AdaGame.MakeCurrent();
    AdaGame.Click("Group Chat (0)");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<GuildGroupChatMenu>()); }));
    AdaGame.RunSeconds(0.6);
    AdaGame.TypeInto("line", "Who comes <i>fishing</i>?");
    AdaGame.Tap(Control::Enter);
    // Unlike the headline, a chat line keeps its angle brackets and shows them as plain text.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Who comes <i>fishing</i>?"); }))
        << "Her own line shows when the room sends it back, as she wrote it.";

    // The bubble is hidden, and so not found, until Bob's game has the line too, which may come after Ada's.
    BobGame.MakeCurrent();
    // Kept outside the lambda because the checks further down use the bubble that the wait has
    // found.
    Ref<GuildChatAlertBubble> bubble;
    ASSERT_TRUE(BobGame.WaitUntil([&] {
        bubble = Object::FindOfType<GuildChatAlertBubble>();
        return bubble && bubble->UnseenMessages() == 1;
    }));
    EXPECT_TRUE(bubble->TheObject()->IsActiveSelf());
    BobGame.Screenshot(BuildFolder() / "guild_chat_bubble.png");
    // Bob's room is put straight into his main interface, without the hub's button. Opening it is
    // what takes the count of unseen lines from 1 to 0.
    Instantiate("GuildGroupChatMenu", Placement(MainUI::TheMainUI()->TheObject()));
    BobGame.RunSeconds(0.6);
    EXPECT_EQ(bubble->UnseenMessages(), 0);
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("Who comes <i>fishing</i>?"); }))
        << "The earlier lines come with the room.";
    EXPECT_TRUE(BobGame.SeesText("Ada"));
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([] {
        const Ref<GuildGroupChatMenu> chat = Object::FindOfType<GuildGroupChatMenu>();
        return chat->Players().size() == 2;
    }));
    AdaGame.Screenshot(BuildFolder() / "guild_group_chat.png");
}

// Earlier lines come in whole triples; a time that cannot be read stands for now and stops none of the rest, and a
// triple cut short is left out.
TEST_F(GuildHub, EarlierLinesAreReadInWholeTriplesWhateverTheirTimes) {
    AdaGame.MakeCurrent();
    const Ref<Object> window = Instantiate("GuildGroupChatMenu", Placement(MainUI::TheMainUI()->TheObject()));
    AdaGame.RunSeconds(0.6);
    const Ref<GuildGroupChatMenu> chat = window->Require<GuildGroupChatMenu>();
    // Dispatching on the client's own service leaves the server out of it. The eight strings make
    // two whole triples of name, time and text, with Dee's name and date left over, so two lines
    // are shown.
    NetworkService::PrimaryService()->Dispatch(Message("preGuildChat", "Bob", "not a time", "first", "Cy",
                                                       "2026-01-01T10:00:00Z", "second", "Dee", "2026-01-01"));
    AdaGame.RunFrames(2);
    EXPECT_TRUE(AdaGame.SeesText("first"));
    EXPECT_TRUE(AdaGame.SeesText("second"));
    EXPECT_FALSE(AdaGame.SeesText("Dee"));
    EXPECT_THAT(Split(chat->Chat_txt->ShownText(), '\n'), testing::SizeIs(2));
    window->DestroyObject();
    AdaGame.RunFrames(2);
    // Destroying the window is enough to tell the server that she left; no close button is
    // pressed.
    EXPECT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("leaveGChat", "Ada").empty(); }));
}

}  // namespace
}  // namespace vh::test
