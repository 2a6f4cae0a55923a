#include "backend/settings.h"
#include "core/main.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/trade_request_steps.h"
#include "screens/trade/trade_menu.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "support/scripted_server.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// How far Ada and Bob have come when the server goes down.
enum class Stage { SignInSent, InTheVillage, TradeOpen, AdaAccepted, TradeDone };

/// How it goes down and comes back: killed and started again, or stopped with its sockets open and silent, as a
/// stopped process is, and then let go on or started again.
enum class Fault { Killed, StalledThenResumed, StalledThenRestarted };

/// Only a stall lets the games wait this long; no room is so quiet, as its heartbeat comes four times as often.
constexpr double SilenceSeconds = 3;

/// The server goes down at one stage of a session from the sign-in to a trade between Ada and Bob, and comes back.
/// Each player is told of it, and after signing in again has lost nothing that the server had confirmed.
struct ServerLoss {
    ServerLoss(Stage stage, Fault fault) : At(stage), How(fault) {
        Server.NoticeSilenceAfter(SilenceSeconds);
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        for (const char* name : {"Ada", "Bob"}) Server.AddCharacter(name);
        Server.Grant("Ada", {.Level = 6, .Coins = 500, .Items = {"apple:5"}});
        Server.Grant("Bob", {.Level = 6, .Coins = 120, .Items = {"leather vest:2"}});
    }
    ~ServerLoss() { unsetenv("VORUNHALE_PASSWORD"); }

    void PlayUntilTheLoss() {
        if (At == Stage::SignInSent) {
            Server.Serve(AdaGame);
            return SignInOnTheForm(AdaGame);
        }
        Ada = Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f})->Require<PlayerStatsEquips>();
        Bob = Server.EnterVillage(BobGame, "Bob", {6.2f, 2, 13})->Require<PlayerStatsEquips>();
        ASSERT_TRUE(AdaGame.WaitUntil([&] { return Sees(AdaGame, "Bob") && Sees(BobGame, "Ada"); }));
        for (TestGame* game : {&AdaGame, &BobGame}) {
            game->MakeCurrent();
            ASSERT_TRUE(game->WaitUntil(Main::RequiredAssetsLoaded));
            game->RunSeconds(1);
        }
        if (At == Stage::InTheVillage) return;

        AskToTradeAndAccept(AdaGame, BobGame, "Bob");
        if (testing::Test::HasFatalFailure()) return;
        for (TestGame* game : {&BobGame, &AdaGame}) {
            game->MakeCurrent();
            ASSERT_TRUE(game->WaitUntil([] { return TradeMenu::Find() && TradeMenu::Find()->HasStarted(); }));
            game->RunSeconds(0.8);
        }
        if (At == Stage::TradeOpen) return;

        AdaGame.MakeCurrent();
        for (int click = 0; click < 3; ++click) AdaGame.Click(*TradeMenu::Find()->CoinsPlus_btn->TheObject());
        AdaGame.Click(*TradeMenu::Find()->TradeAccept_btn->TheObject());
        BobGame.MakeCurrent();
        ASSERT_TRUE(
            BobGame.WaitUntil([] { return TradeMenu::Find()->TheirCoins() == 3 && TradeMenu::Find()->IsLocked(); }));
        if (At == Stage::AdaAccepted) return;

        BobGame.Click(*TradeMenu::Find()->TradeAccept_btn->TheObject());
        ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("The trade has been completed."); }));
    }

    static void SignInOnTheForm(TestGame& game) {
        game.LoadScene("Start");
        ASSERT_TRUE(game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        game.TypeInto("username", "Ada");
        game.TypeInto("password", TestServer::Password);
        game.Click("log in");
    }

    void GoDown() { How == Fault::Killed ? Server.Kill() : Server.Stall(); }

    /// The texts that tell the player of the loss, in each game that was playing.
    void ExpectToldOfTheLoss() {
        const std::vector<TestGame*> games =
            At == Stage::SignInSent ? std::vector{&AdaGame} : std::vector{&AdaGame, &BobGame};
        for (TestGame* game : games) {
            game->MakeCurrent();
            EXPECT_TRUE(game->WaitUntil([&] { return Told(*game); }, 20)) << Shown(*game);
        }
    }
    /// A text of what went wrong; one of progress, such as "Logging in...", tells nothing yet, and a sign-in that is
    /// still under way would go through once the server is back and take the character from the next game.
    static bool Told(TestGame& game) {
        game.MakeCurrent();
        if (Scenes::Find("Assets/Scenes/Disconnected")) return game.SeesText("reason: ");
        for (const Ref<Object>& status : Object::FindAllNamed("status")) {
            const Ref<Label> label = status->Get<Label>();
            if (label && !label->Text().empty() && !label->Text().ends_with("...")) return true;
        }
        return false;
    }
    static std::string Shown(TestGame& game) { return testing::PrintToString(game.SeesText("\x01")); }

    /// Both sign in again to a server with the rows that it had stored, and see them.
    void ExpectNothingConfirmedLost() {
        How == Fault::StalledThenResumed ? Server.Resume() : Server.Restart();
        const int coins = static_cast<int>(Server.ReadRow("PlayerObjects", "Ada").Number("coin") +
                                           Server.ReadRow("PlayerObjects", "Bob").Number("coin"));
        EXPECT_EQ(coins, 620) << "No coin is made or lost.";
        if (At == Stage::TradeDone) EXPECT_EQ(Server.ReadRow("PlayerObjects", "Bob").Number("coin"), 123);
        for (const auto& [name, game] : {std::pair("Ada", &AdaAgain), {"Bob", &BobAgain}}) {
            const Ref<PlayerStatsEquips> player =
                Server.EnterVillage(*game, name, {4.7f, 2, 13.4f})->Require<PlayerStatsEquips>();
            ASSERT_TRUE(game->WaitUntil([&] { return Server.ShowsStoredRow(*player); })) << name;
        }
    }
    static bool Sees(TestGame& game, const char* name) {
        game.MakeCurrent();
        return static_cast<bool>(PlayerStatsEquips::FindPlayer(name));
    }

    Stage At;
    Fault How;
    TestServer Server;
    TestGame AdaGame, BobGame, AdaAgain, BobAgain;
    Ref<PlayerStatsEquips> Ada, Bob;
};

TEST(ServerLossScenario, AtEveryStageThePlayersAreToldAndKeepWhatTheServerConfirmed) {
    const struct {
        Stage At;
        const char* Name;
        Fault AfterAStall;
    } stages[] = {
        {Stage::SignInSent, "the sign-in has been sent", Fault::StalledThenResumed},
        {Stage::InTheVillage, "both stand in the village", Fault::StalledThenRestarted},
        {Stage::TradeOpen, "the trade window is open", Fault::StalledThenResumed},
        {Stage::AdaAccepted, "Ada has offered coins and accepted", Fault::StalledThenRestarted},
        {Stage::TradeDone, "the trade is done", Fault::StalledThenResumed},
    };
    for (const auto& stage : stages) {
        for (const Fault fault : {Fault::Killed, stage.AfterAStall}) {
            SCOPED_TRACE(fmt::format("{}, the server {}", stage.Name, fault == Fault::Killed ? "killed" : "stalled"));
            const ExpectedError lost("", ExpectedError::Need::Maybe);
            ServerLoss run(stage.At, fault);
            run.PlayUntilTheLoss();
            if (testing::Test::HasFatalFailure()) return;
            run.GoDown();
            run.ExpectToldOfTheLoss();
            run.ExpectNothingConfirmedLost();
        }
    }
}

// The rooms take the connection, as a stopped server's socket still does, and never answer the join.
TEST(ServerLossScenario, AJoinThatTheRoomsNeverAnswerEndsInAText) {
    ServerLoss run(Stage::SignInSent, Fault::StalledThenResumed);
    ScriptedServer silentRooms(run.AdaGame);
    run.Server.Serve(run.AdaGame);
    Settings().RoomPort = silentRooms.Port();
    ServerLoss::SignInOnTheForm(run.AdaGame);
    EXPECT_TRUE(run.AdaGame.WaitUntil([&] { return run.AdaGame.SeesText("Couldn't join room."); }, 20))
        << ServerLoss::Shown(run.AdaGame);
}

}  // namespace
}  // namespace vh::test
