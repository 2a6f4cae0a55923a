/*
 * Plays two games and some bare clients against one local server to check trade requests, friend
 * notices, private messages and the friends window. The fixture writes the characters and Ada's
 * friends row before a player enters; a test then clicks, types or sends a raw message and waits
 * until the result shows on the other side. Static lookups such as Object::FindOfType and
 * PlayerStatsEquips::Player1 answer for the current game, so a test that uses both games has to
 * call MakeCurrent when it changes sides. The last test needs no server: it fixes the clock and
 * checks how a friend's absence is put into words.
 */
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "player/social/player_other_data.h"
#include "player/social/player_trade_controller.h"
#include "player/stats/player_stats_equips.h"
#include "screens/chat/chat_handler.h"
#include "screens/messages/friend_log_on_alert.h"
#include "screens/messages/friend_menu.h"
#include "screens/messages/friend_slot_panel.h"
#include "screens/messages/messages_menu.h"
#include "screens/trade/trade_menu.h"
#include "screens/trade/trade_request.h"
#include "session/message_handler.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/options/stored_settings.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

/// Ada and Bob, friends, each in a game of his own in the village, against the real local server.
struct Social : testing::Test {
    // The rows have to be there before the games enter. The friendship is written in Ada's row
    // alone; a test that needs other friends writes the same row again before she enters.
    Social() {
        for (const char* name : {"Ada", "Bob", "Cy"}) Server.AddCharacter(name);
        Server.WriteRow("PlayerOtherData", "Ada", {{"friends", "Bob"}});
    }

    // Makes the given game current and leaves it so. A wait that ends with a look into Bob's game
    // therefore leaves Bob's game current, and the caller has to choose its own game again before
    // the next static lookup.
    static bool Sees(TestGame& game, const char* name) {
        game.MakeCurrent();
        return static_cast<bool>(PlayerStatsEquips::FindPlayer(name));
    }
    // Counts the pop-ups of the given game, which also becomes the current one.
    static std::size_t RequestsShown(TestGame& game) {
        game.MakeCurrent();
        return Object::FindAllOfType<TradeRequest>().size();
    }

    // Declared before the games, so it is destroyed after them: members go in reverse order, and
    // the games still have their server while they shut down.
    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(Social, ATradeRequestIsShownToTheOtherPlayerWhoDeclinesIt) {
    Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
    Server.EnterVillage(BobGame, "Bob", {6.2f, 2, 13});
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Sees(AdaGame, "Bob") && Sees(BobGame, "Ada"); }));

    // The wait above looked into Bob's game last, and the lookups below are meant for Ada's.
    AdaGame.MakeCurrent();
    AdaGame.RunSeconds(1);
    const Ref<PlayerStatsEquips> bob = PlayerStatsEquips::FindPlayer("Bob");
    // A click takes a point on the screen, so a point 0.65 above Bob's position is projected
    // through Ada's camera first. The right button brings up the choice with "trade" in it.
    AdaGame.ClickAt(Camera::Main()->WorldToScreenPoint(bob->Position() + Vec3(0, 0.65f, 0)), Control::MouseRight);
    AdaGame.Click("trade");
    const Ref<PlayerTradeController> trades = PlayerStatsEquips::Player1()->Require<PlayerTradeController>();
    // Checked without a wait: Ada's side notes the request as pending when she asks, not when an
    // answer comes.
    EXPECT_THAT(trades->PendingTradeRequests(), testing::ElementsAre("Bob"));

    // Each check makes Bob's game current, so the steps that follow work in his.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return RequestsShown(BobGame) == 1; }));
    BobGame.RunSeconds(1);
    EXPECT_TRUE(BobGame.SeesText("Ada would like to trade with you."));
    BobGame.Screenshot(BuildFolder() / "trade_request.png");
    BobGame.Click("Decline");
    EXPECT_EQ(RequestsShown(BobGame), 0u);

    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Bob has denied your trade request."); }));
    AdaGame.Screenshot(BuildFolder() / "trade_request_denied.png");
    // The refusal has to take Bob off the pending list too, besides showing its text.
    EXPECT_TRUE(trades->PendingTradeRequests().empty());
}

// Cy has no game here, just a connection that sends raw messages and hands over what it heard. The
// parts build on each other: one pop-up accepted, one request ignored, one declined because a
// trade is open, and one that vanishes with its asker.
TEST_F(Social, ARequestIsShownOnceAndNotAtAllToWhoeverIgnoresTradesOrIsTrading) {
    Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
    BareClient cy(Server, "Cy");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Sees(AdaGame, "Cy"); }));
    // Gives each call of ask its own words. The second call waits for "Cy: mark 2", so the "Cy:
    // mark 1" still in the chat cannot end its wait early.
    int marks = 0;
    const auto ask = [&] {
        cy.Send("tradeReqTo", "Ada");
        // The room's next words to her come after the request, so once they show, the request has been dealt with.
        const std::string mark = fmt::format("mark {}", ++marks);
        Server.SendTo("Ada", Message("chat", "Cy", mark));
        EXPECT_TRUE(AdaGame.WaitUntil([&] {
            // With no chat handler yet, or no words in it, the check answers false and the wait
            // goes on.
            const Ref<ChatHandler> chat = Object::FindOfType<ChatHandler>();
            return chat && !chat->ChatMessages().empty() && chat->ChatMessages().back() == "Cy: " + mark;
        }));
        AdaGame.RunFrames(2);
    };

    // Her answers travel from her game through the room, so Cy waits for them.
    const auto answers = [&](const char* type) {
        // Take hands a message over once, as the last part of this test relies on, so what a check
        // finds is kept here. The wait ends at the first check that finds something.
        std::vector<Message> heard;
        EXPECT_TRUE(AdaGame.WaitUntil([&] {
            for (const Message& each : cy.Take(type)) heard.push_back(each);
            return !heard.empty();
        })) << type;
        return heard;
    };

    // Two requests with no answer in between have to end in a single pop-up.
    ask();
    ask();
    EXPECT_EQ(RequestsShown(AdaGame), 1u) << "One pop-up for one asker.";
    AdaGame.Click("Accept");
    EXPECT_THAT(answers("tradeReqAcc"), testing::ElementsAre(Message("tradeReqAcc", "Ada")));
    ASSERT_TRUE(AdaGame.RunUntil([] { return static_cast<bool>(TradeMenu::Find()); })) << "Her trade window opens.";
    // The window has to go, because an open trade window makes the game decline requests, as a
    // later part shows.
    TradeMenu::Find()->DestroyObject();
    AdaGame.RunFrames(2);

    // While trades are ignored, the request brings neither a pop-up for Ada nor a refusal for Cy.
    Preferences::Set(StoredSettings::IgnoreTrades, 1);
    ask();
    EXPECT_EQ(RequestsShown(AdaGame), 0u);
    EXPECT_THAT(cy.Take("tradeReqDec"), testing::IsEmpty());

    // Switched off again, so that the next refusal can come from the open trade alone.
    Preferences::Set(StoredSettings::IgnoreTrades, 0);
    // A bare object with the name "TradeMenu" under the main interface is enough to count as
    // trading; it has no TradeMenu component.
    AdaGame.Make(R"(<Object name="TradeMenu"/>)")->SetParent(MainUI::TheMainUI()->TheObject());
    ask();
    EXPECT_EQ(RequestsShown(AdaGame), 0u);
    EXPECT_THAT(answers("tradeReqDec"), testing::ElementsAre(Message("tradeReqDec", "Ada"))) << "Answered for her.";

    MainUI::TheMainUI()->TheObject()->Child("TradeMenu")->DestroyObject();
    AdaGame.RunFrames(2);
    ASSERT_FALSE(MainUI::TheMainUI()->TheObject()->Child("TradeMenu"));
    // Neither the ignored nor the declined request may keep Cy from being shown when he asks
    // again.
    ask();
    EXPECT_THAT(cy.Take("tradeReqDec"), testing::IsEmpty());
    EXPECT_EQ(RequestsShown(AdaGame), 1u);
    cy.Disconnect();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return RequestsShown(AdaGame) == 0; })) << "It leaves with the asker.";
}

TEST_F(Social, AFriendWhoLogsOnLaterIsAnnouncedAndPrivateWordsReachHim) {
    Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
    const Ref<PlayerOtherData> ada = PlayerStatsEquips::Player1()->Require<PlayerOtherData>();
    // Friend notices are held back for FriendNoticeDelay after the data has loaded. Moving the
    // load time back by the delay and one more ends that span at once, and it has to happen before
    // Bob enters.
    ada->TimeLoadedAt -= PlayerOtherData::FriendNoticeDelay + 1;
    Server.EnterVillage(BobGame, "Bob", {6.2f, 2, 13});

    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<FriendLogOnAlert>()); }));
    EXPECT_TRUE(ada->IsFriendOnline("Bob"));
    AdaGame.RunSeconds(0.6);
    EXPECT_TRUE(AdaGame.SeesText("Bob logged on"));
    AdaGame.Screenshot(BuildFolder() / "friend_logged_on.png");
    AdaGame.RunSeconds(5);
    EXPECT_FALSE(Object::FindOfType<FriendLogOnAlert>()) << "It slides away by itself.";

    BobGame.MakeCurrent();
    // The conversation is opened from code in Bob's game; the words then go through the window's
    // own field and the Enter key.
    MessagesMenu::AddConversation(MessageHandler::PrimaryMessageHandler()->MessagesMenu_template, "Ada", "");
    BobGame.RunSeconds(0.5);
    BobGame.TypeInto("line", "Meet me at the well");
    BobGame.Tap(Control::Enter);
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Bob: Meet me at the well"); }));
    AdaGame.RunSeconds(0.5);
    AdaGame.Screenshot(BuildFolder() / "private_message.png");

    BareClient cy(Server, "Cy", 5);
    cy.Send("pm", "Ada", "Anyone about?");
    AdaGame.MakeCurrent();
    // Looks the window up anew at each call, since it is gone by the end of the test. The calls
    // before that may use the result unchecked, because Bob's message has already opened it.
    const auto window = [] { return Object::FindOfType<MessagesMenu>(); };
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return window()->Conversations().size() == 2; }));
    EXPECT_EQ(window()->ActiveConversionName(), "Bob") << "A new correspondent does not take over.";
    // Cy's conversation waits in the background and bears a mark, while Bob's stays the active
    // one.
    EXPECT_TRUE(window()->GetNameDisplay("Cy")->Child("ex mark")->IsActive());

    // PrimaryService belongs to the current game, so Bob's has to be chosen for him to be the one
    // who leaves.
    BobGame.MakeCurrent();
    NetworkService::PrimaryService()->GracefullyDisconnect();
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("------LOGGED OFF------"); }));
    EXPECT_TRUE(AdaGame.SeesText("Bob is offline."));

    // Closing the active conversation hands over to the one that remains, with the words that came
    // while it was in the background.
    AdaGame.Click(*window()->GetNameDisplay("Bob")->Child("x button"));
    EXPECT_EQ(window()->ActiveConversionName(), "Cy");
    EXPECT_TRUE(AdaGame.SeesText("Cy: Anyone about?"));
    AdaGame.Click(*window()->GetNameDisplay("Cy")->Child("x button"));
    AdaGame.RunFrames(2);
    EXPECT_FALSE(window()) << "Closing the last conversation closes the window.";
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Server.Received("pmMenuClosed", "Ada").size() == 1; }));
    // Two conversations were closed, and the server has to have heard this message twice.
    EXPECT_THAT(Server.Received("stopLForStatus", "Ada"), testing::SizeIs(2));
}

TEST_F(Social, TheFriendsWindowPutsThoseOnlineFirstThenTheMostRecentlySeen) {
    Server.WriteRow("PlayerOtherData", "Ada", {{"friends", "Bob,Cy"}});
    // With both friends away the later "log" decides: Cy's is of February and Bob's of January, so
    // Cy comes first. Once Bob is online he passes Cy in spite of his older date.
    Server.WriteRow("PlayerObjects", "Bob", {{"log", "2026-01-01T00:00:00Z"}});
    Server.WriteRow("PlayerObjects", "Cy", {{"log", "2026-02-01T00:00:00Z"}});
    Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
    // Added before the window is made, because the three slots in it extend this template by its
    // name.
    AdaGame.AddContent(R"(<Object name="Test Friend Slot" extends="Button" size="200 40">
        <FriendSlotPanel Username_txt="@username text" OnlineStatus_txt="@status"/>
        <Object name="username text" extends="Label" anchor="left" size="120 30"/>
        <Object name="status" extends="Label" anchor="right" size="70 30"/></Object>)");
    // The delimiter xml is needed: the name "friend panel (1)" contains a bracket followed by a
    // quote, which would end a plain raw string.
    const Ref<Object> window = AdaGame.Make(R"xml(<Object name="FriendMenu" extends="Area" size="220 160"><FriendMenu/>
        <Object name="slots" extends="Column" anchor="stretch">
          <Object name="friend panel (1)" extends="Test Friend Slot"/>
          <Object name="friend panel (2)" extends="Test Friend Slot"/>
          <Object name="friend panel (3)" extends="Test Friend Slot"/></Object></Object>)xml");
    window->SetParent(MainUI::TheMainUI()->TheObject());
    // Reads the slots from the first to the third and gives an empty text for one without a
    // friend, so a single comparison checks order and gaps.
    const auto shown = [&] {
        std::vector<std::string> slots;
        for (int n = 1; n <= 3; ++n) {
            const auto panel = window->FindDeepChild(fmt::format("friend panel ({})", n))->Require<FriendSlotPanel>();
            slots.push_back(panel->Friend() ? panel->Friend()->Key : "");
        }
        return slots;
    };
    const Ref<FriendMenu> menu = window->Require<FriendMenu>();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return shown() == std::vector<std::string>{"Cy", "Bob", ""}; }));
    // Three slots less two friends leave one open.
    EXPECT_EQ(menu->NumTotalSlots(), 3);
    EXPECT_EQ(menu->NumOpenSlots(), 1);

    BareClient bob(Server, "Bob");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return shown() == std::vector<std::string>{"Bob", "Cy", ""}; }));
    EXPECT_TRUE(AdaGame.SeesText("online"));
    // Ada's load time is not moved back in this test, so the notice of Bob's coming is still held
    // back.
    EXPECT_FALSE(Object::FindOfType<FriendLogOnAlert>()) << "Not in the first two minutes.";
    bob.Disconnect();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return shown() == std::vector<std::string>{"Cy", "Bob", ""}; }));
}

// Through the heads-up display's button and the window's own buttons and field, as a player does it.
TEST_F(Social, AFriendIsAddedRefusedShownAndRemovedInTheFriendsWindow) {
    Server.WriteRow("PlayerObjects", "Bob", {{"lvl", 7.0}, {"guild", "<b>Oak</b> & Ash"}});
    Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
    BareClient bob(Server, "Bob");
    AdaGame.Click("friends");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Bob"); }));
    const Ref<FriendMenu> menu = Object::FindOfType<FriendMenu>();
    ASSERT_TRUE(menu);
    // The game's own window has 18 slots, unlike the small one built by hand in the test before.
    EXPECT_EQ(menu->NumTotalSlots(), 18);
    EXPECT_FALSE(AdaGame.SeesText("Remove")) << "No friend is chosen yet.";

    AdaGame.Click("Bob");
    EXPECT_TRUE(AdaGame.SeesText("Level: 7"));
    EXPECT_TRUE(AdaGame.SeesText("Guild: <b>Oak</b> & Ash")) << "A guild's name is shown as it stands.";
    EXPECT_TRUE(AdaGame.SeesText("Area: #1"));
    EXPECT_TRUE(AdaGame.SeesText("Message")) << "Bob is online.";
    AdaGame.Screenshot(BuildFolder() / "friends_window.png");
    // A click beside the slots takes the choice back, and the details go with it.
    AdaGame.Click("background");
    EXPECT_FALSE(AdaGame.SeesText("Level: 7"));

    // Each name breaks another rule. The doubled backslash is C++ spelling; the name typed has
    // one.
    const struct {
        const char* Name;
        const char* Refusal;
    } refused[] = {{"Ada", "Cannot add yourself as a friend."},
                   {"Bob", "This player is already your friend."},
                   {"Back\\slash", "Invalid username."},
                   {"Nobody", "This player does not exist."}};
    for (const auto& [name, refusal] : refused) {
        SCOPED_TRACE(name);
        // "Add Friend" opens the field when it is hidden but sends the name when it is open, as
        // the step with Cy uses it. It is therefore clicked here only while the field is hidden.
        if (!menu->FriendInput_txt->TheObject()->IsActive()) AdaGame.Click("Add Friend");
        AdaGame.TypeInto("new friend", name);
        AdaGame.Tap(Control::Enter);
        EXPECT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText(refusal); }));
    }
    AdaGame.TypeInto("new friend", "Cy");
    AdaGame.Click("Add Friend");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Cy"); })) << "The field worked again after a refusal.";
    EXPECT_TRUE(AdaGame.WaitUntil([&] { return !Server.Received("addFriend", "Ada").empty(); }));
    AdaGame.Click("Cy");
    EXPECT_FALSE(AdaGame.SeesText("Message")) << "Cy is not online.";
    AdaGame.Click("Remove");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !AdaGame.SeesText("Cy"); }));
    // The player's own list has to have lost Cy, not just the window.
    EXPECT_THAT(PlayerStatsEquips::Player1()->Require<PlayerOtherData>()->FriendNames(), testing::ElementsAre("Bob"));

    AdaGame.Click("Bob");
    AdaGame.Click("Message");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<MessagesMenu>()); }));
    EXPECT_EQ(Object::FindOfType<MessagesMenu>()->ActiveConversionName(), "Bob");
}

// The count goes by time passed, not by calendar days: at noon on the 10th, 1.5 days ago is
// midnight at the start of the 9th, yet the text is "2 days ago". Halves go to the even number, so
// 0.5 gives 0, and both 1.5 and 2.5 give 2.
TEST(FriendMenuDays, AreCountedInWholeDaysWithHalvesToTheEvenOne) {
    const TestGame game;
    const UtcTime now = *DateTime{.Year = 2026, .Month = 6, .Day = 10, .Hour = 12}.ToUtc();
    Time::SetWallClock([now] { return now; });
    // A day has 86,400,000 milliseconds, so half a day is exactly 43,200,000 and the halves under
    // test are not blurred by rounding.
    const auto ago = [now](double days) {
        return FriendMenu::DateTimeToPretty(now -
                                            std::chrono::milliseconds(static_cast<std::int64_t>(days * 86400000)));
    };
    EXPECT_EQ(ago(0.4), "today");
    EXPECT_EQ(ago(0.5), "today");
    EXPECT_EQ(ago(1), "yesterday");
    EXPECT_EQ(ago(1.5), "2 days ago");
    EXPECT_EQ(ago(2.5), "2 days ago");
    EXPECT_EQ(ago(30), "30 days ago");
    // Takes the fixed clock away again, since it is set for the whole program and not for this
    // test alone.
    Time::SetWallClock({});
}

}  // namespace
}  // namespace vh::test
