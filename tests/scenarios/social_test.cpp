#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "player/social/player_other_data.h"
#include "player/social/player_trade_controller.h"
#include "player/stats/player_stats_equips.h"
#include "screens/messages/friend_log_on_alert.h"
#include "screens/messages/messages_menu.h"
#include "screens/trade/trade_request.h"
#include "session/message_handler.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/options/stored_settings.h"
#include "support/bare_client.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

/// Ada and Bob, friends, each in a game of his own in the village, against the real local server.
struct Social : testing::Test {
    Social() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        for (const char* name : {"Ada", "Bob", "Cy"}) Server.AddCharacter(name);
        Server.WriteRow("PlayerOtherData", "Ada", {{"friends", "Bob"}});
    }
    ~Social() override { unsetenv("VORUNHALE_PASSWORD"); }

    void Enter(TestGame& game, const std::string& name, const std::string& position) {
        Server.Serve(game);
        game.MakeCurrent();
        game.LoadScene("Assets/Scenes/area1");
        const auto player = game.Make(fmt::format(
            R"(<Object name="{}" extends="Local Player" position="{}"><DirectStart/></Object>)", name, position));
        ASSERT_TRUE(game.WaitUntil([&] { return NetworkService::IsPrimaryConnected() && MainUI::TheMainUI(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(player);
    }
    static bool Sees(TestGame& game, const char* name) {
        game.MakeCurrent();
        return static_cast<bool>(PlayerStatsEquips::FindPlayer(name));
    }
    static std::size_t RequestsShown(TestGame& game) {
        game.MakeCurrent();
        return Object::FindAllOfType<TradeRequest>().size();
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(Social, ATradeRequestIsShownToTheOtherPlayerWhoDeclinesIt) {
    Enter(AdaGame, "Ada", "4.7 2 13.4");
    Enter(BobGame, "Bob", "6.2 2 13");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Sees(AdaGame, "Bob") && Sees(BobGame, "Ada"); }));

    AdaGame.MakeCurrent();
    AdaGame.RunSeconds(1);
    const Ref<PlayerStatsEquips> bob = PlayerStatsEquips::FindPlayer("Bob");
    AdaGame.ClickAt(Camera::Main()->WorldToScreenPoint(bob->Position() + Vec3(0, 0.65f, 0)), Control::MouseRight);
    AdaGame.Click("trade");
    const Ref<PlayerTradeController> trades = PlayerStatsEquips::Player1()->Require<PlayerTradeController>();
    EXPECT_THAT(trades->PendingTradeRequests(), testing::ElementsAre("Bob"));

    ASSERT_TRUE(BobGame.WaitUntil([&] { return RequestsShown(BobGame) == 1; }));
    BobGame.RunSeconds(1);
    EXPECT_TRUE(BobGame.SeesText("Ada would like to trade with you."));
    BobGame.Screenshot(BuildFolder() / "trade_request.png");
    BobGame.Click("Decline");
    EXPECT_EQ(RequestsShown(BobGame), 0u);

    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Bob has denied your trade request."); }));
    AdaGame.Screenshot(BuildFolder() / "trade_request_denied.png");
    EXPECT_TRUE(trades->PendingTradeRequests().empty());
}

TEST_F(Social, ARequestIsShownOnceAndNotAtAllToWhoeverIgnoresTradesOrIsTrading) {
    Enter(AdaGame, "Ada", "4.7 2 13.4");
    BareClient cy(Server, "Cy");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Sees(AdaGame, "Cy"); }));
    const auto ask = [&] {
        cy.Send("tradeReqTo", "Ada");
        AdaGame.RunSeconds(0.5);
    };

    ask();
    ask();
    EXPECT_EQ(RequestsShown(AdaGame), 1u) << "One pop-up for one asker.";
    AdaGame.Click("Accept");
    EXPECT_THAT(cy.Take("tradeReqAcc"), testing::ElementsAre(Message("tradeReqAcc", "Ada")));

    Preferences::Set(StoredSettings::IgnoreTrades, 1);
    ask();
    EXPECT_EQ(RequestsShown(AdaGame), 0u);
    EXPECT_THAT(cy.Take("tradeReqDec"), testing::IsEmpty());

    Preferences::Set(StoredSettings::IgnoreTrades, 0);
    AdaGame.Make(R"(<Object name="TradeMenu"/>)")->SetParent(MainUI::TheMainUI()->TheObject());
    ask();
    EXPECT_EQ(RequestsShown(AdaGame), 0u);
    EXPECT_THAT(cy.Take("tradeReqDec"), testing::ElementsAre(Message("tradeReqDec", "Ada"))) << "Answered for her.";
}

TEST_F(Social, AFriendWhoLogsOnLaterIsAnnouncedAndPrivateWordsReachHim) {
    Enter(AdaGame, "Ada", "4.7 2 13.4");
    const Ref<PlayerOtherData> ada = PlayerStatsEquips::Player1()->Require<PlayerOtherData>();
    ada->TimeLoadedAt -= PlayerOtherData::FriendNoticeDelay + 1;
    Enter(BobGame, "Bob", "6.2 2 13");

    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(Object::FindOfType<FriendLogOnAlert>()); }));
    EXPECT_TRUE(ada->IsFriendOnline("Bob"));
    AdaGame.RunSeconds(0.6);
    EXPECT_TRUE(AdaGame.SeesText("Bob logged on"));
    AdaGame.Screenshot(BuildFolder() / "friend_logged_on.png");
    AdaGame.RunSeconds(5);
    EXPECT_FALSE(Object::FindOfType<FriendLogOnAlert>()) << "It slides away by itself.";

    BobGame.MakeCurrent();
    MessagesMenu::AddConversation(MessageHandler::PrimaryMessageHandler()->MessagesMenu_template, "Ada", "");
    BobGame.RunSeconds(0.5);
    BobGame.TypeInto("line", "Meet me at the well");
    BobGame.Tap(Control::Enter);
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("Bob: Meet me at the well"); }));
    AdaGame.RunSeconds(0.5);
    AdaGame.Screenshot(BuildFolder() / "private_message.png");

    BobGame.MakeCurrent();
    NetworkService::PrimaryService()->GracefullyDisconnect();
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return AdaGame.SeesText("------LOGGED OFF------"); }));
    EXPECT_TRUE(AdaGame.SeesText("Bob is offline."));
}

}  // namespace
}  // namespace vh::test
