#include "core/asset_loader_extensions.h"
#include "core/main.h"
#include "engine/render/camera.h"
#include "player/stats/player_stats_equips.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// What a stage may use besides Ada's game: the server, and a game for a second player.
struct Surroundings {
    TestServer& Server;
    std::unique_ptr<TestGame>& Other;
};

/// Ending a game is what closing its window does once the loop stops: the engine quits and tears everything down,
/// with replies, joins and room changes still on the way. It must neither crash, hang nor log an error.
struct QuitStage {
    const char* Name;
    /// Plays up to the stage; false when the stage was not reached.
    std::function<bool(TestGame&, Surroundings)> Reach;
};

bool ShowsSignInForm(TestGame& game) {
    game.LoadScene("Start");
    return game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); });
}

bool PressesLogIn(TestGame& game) {
    if (!ShowsSignInForm(game)) return false;
    game.TypeInto("username", "Ada");
    game.TypeInto("password", TestServer::Password);
    game.Click("log in");
    return true;
}

bool IsInVillage(TestGame& game) {
    return PressesLogIn(game) &&
           game.WaitUntil([] { return MainUI::TheMainUI() && MainUI::TheMainUI()->IsActive(); }) &&
           game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); });
}

const QuitStage Stages[] = {
    {"StartUp",
     [](TestGame& game, Surroundings) {
         game.LoadScene("Start");
         return true;
     }},
    {"SignInForm", [](TestGame& game, Surroundings) { return ShowsSignInForm(game); }},
    {"SigningIn", [](TestGame& game, Surroundings) { return PressesLogIn(game); }},
    {"JoiningARoom",
     [](TestGame& game, Surroundings) {
         return PressesLogIn(game) && game.WaitUntil([] {
             const Ref<NetworkService> service = NetworkService::PrimaryService();
             return service && service->TheClient();
         });
     }},
    {"InTheVillage", [](TestGame& game, Surroundings) { return IsInVillage(game); }},
    {"MidAreaChange",
     [](TestGame& game, Surroundings) {
         if (!IsInVillage(game)) return false;
         NetworkService::PrimaryService()->ChangeToArea(2, {});
         game.RunFrames(1);
         return true;
     }},
    {"WithAWindowOpen",
     [](TestGame& game, Surroundings) {
         if (!IsInVillage(game)) return false;
         Ref<Object> window;
         InstantiateAsync(AssetReference<Template>("AccountSettingsMenu"), Placement(MainUI::TheMainUI()->TheObject()))
             .Then(TheRun(), [&](const Ref<Object>& made) { window = made; });
         return game.RunUntil([&] { return static_cast<bool>(window); });
     }},
    {"DuringATradeRequest",
     [](TestGame& game, Surroundings around) {
         // Bob asks from Ada's character window, and Ada quits with his request on her screen.
         around.Other = std::make_unique<TestGame>();
         TestGame& bobGame = *around.Other;
         around.Server.AddCharacter("Bob");
         for (const char* name : {"Ada", "Bob"}) around.Server.Grant(name, {.Level = 6});
         around.Server.EnterVillage(game, "Ada", {4.7f, 2, 13.4f});
         around.Server.EnterVillage(bobGame, "Bob", {6.2f, 2, 13});
         for (TestGame* each : {&game, &bobGame}) {
             each->MakeCurrent();
             if (!each->WaitUntil(Main::RequiredAssetsLoaded)) return false;
         }
         bobGame.MakeCurrent();
         if (!bobGame.WaitUntil([] { return static_cast<bool>(PlayerStatsEquips::FindPlayer("Ada")); })) return false;
         bobGame.RunSeconds(1);
         const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::FindPlayer("Ada");
         bobGame.ClickAt(Camera::Main()->WorldToScreenPoint(ada->Position() + Vec3(0, 0.65f, 0)), Control::MouseRight);
         bobGame.Click("trade");
         game.MakeCurrent();
         return game.WaitUntil([] { return !Object::FindAllOfType<TradeRequest>().empty(); });
     }},
};

struct QuittingScenario : testing::TestWithParam<QuitStage> {
    TestServer Server;
};

TEST_P(QuittingScenario, EndsCleanly) {
    Server.AddCharacter("Ada");
    std::unique_ptr<TestGame> other;
    auto game = std::make_unique<TestGame>();
    Server.Serve(*game);
    ASSERT_TRUE(GetParam().Reach(*game, {Server, other}));
    game->MakeCurrent();
    Engine::Quit();
    game.reset();

    // The server saw the player leave, and a new game starts and signs in as before.
    TestGame again;
    Server.Serve(again);
    EXPECT_TRUE(IsInVillage(again));
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, QuittingScenario, testing::ValuesIn(Stages),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vh::test
