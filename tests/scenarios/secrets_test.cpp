/*
 * Plays one session from the sign-in form through an error, a trade and a quit, then searches what
 * was kept for the password and the secret keys. The fixture starts collecting before the first
 * account is added: a sink holds log entries in memory, while the log file and the preferences go
 * into one temporary folder. Kept joins both sources into a single string, and the test looks
 * through it once the game has quit.
 */
#include <mutex>

#include "backend/settings.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/platform/log_file.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/trade_request_steps.h"
#include "screens/trade/trade_menu.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Whatever the game keeps or tells: its log file, every log entry, what the server is told, and the preferences.
struct SecretsScenario : testing::Test {
    SecretsScenario() {
        Server.AddCharacter("Ada");
        Server.AddCharacter("Bob");
        Server.Grant("Ada", {.Coins = 100});
        Server.Serve(AdaGame);
        Preferences::Open(Folder.Path() / "preferences.json");
    }

    // Walks the folder with its subfolders, so a file that the game newly writes there is searched
    // without being named here. The lock keeps the list still while it is read; the mutex is
    // mutable because this method is const.
    std::string Kept() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder.Path())) {
            if (entry.is_regular_file()) all += ReadFile(entry.path()) + "\n";
        }
        const std::scoped_lock lock(Lock);
        for (const std::string& line : Logged) all += line + "\n";
        return all;
    }

    TestServer Server;
    TemporaryFolder Folder;
    TestGame AdaGame, BobGame;
    mutable std::mutex Lock;
    std::vector<std::string> Logged;
    // Declared after Lock and Logged, which its callback uses: members are destroyed in reverse
    // order, so the sink goes before them.
    const LogSink Listener{[this](const LogEntry& entry) {
        const std::scoped_lock lock(Lock);
        Logged.push_back(entry.Text);
    }};
    const LogFile File{Folder.Path() / "vorunhale.log"};
};

TEST_F(SecretsScenario, NoPasswordOrKeyIsLoggedReportedOrStoredThroughASignInATradeAndAQuit) {
    AdaGame.MakeCurrent();
    AdaGame.LoadScene("Start");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
    AdaGame.TypeInto("username", "Ada");
    AdaGame.TypeInto("password", TestServer::Password);
    AdaGame.Click("log in");
    ASSERT_TRUE(AdaGame.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
    ASSERT_TRUE(AdaGame.WaitUntil([] { return !Scenes::Find("Assets/Scenes/MainMenu"); }));
    AdaGame.RunSeconds(1);
    // An error is reported to the makers, with what the game knows of the player.
    {
        const ExpectedError reported("a deliberate fault", ExpectedError::Need::Maybe);
        Log::Error("a deliberate fault");
        AdaGame.RunSeconds(0.5);
    }

    Server.EnterVillage(BobGame, "Bob", {6.2f, 2, 13});
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([] { return static_cast<bool>(PlayerStatsEquips::FindPlayer("Bob")); }));
    AdaGame.RunSeconds(1);
    AskToTradeAndAccept(AdaGame, BobGame, "Bob");
    // A failed ASSERT in a helper returns from that helper alone, so the test has to stop itself
    // here.
    if (testing::Test::HasFatalFailure()) return;
    AdaGame.MakeCurrent();
    ASSERT_TRUE(AdaGame.WaitUntil([] { return TradeMenu::Find() && TradeMenu::Find()->HasStarted(); }));
    AdaGame.RunSeconds(1);
    AdaGame.Click(*TradeMenu::Find()->CoinsPlus_btn->TheObject());
    AdaGame.Click(*TradeMenu::Find()->TradeAccept_btn->TheObject());
    BobGame.MakeCurrent();
    // Bob accepts only once his own window shows the lock that follows Ada's acceptance.
    ASSERT_TRUE(BobGame.WaitUntil([] { return TradeMenu::Find() && TradeMenu::Find()->IsLocked(); }));
    BobGame.Click(*TradeMenu::Find()->TradeAccept_btn->TheObject());
    ASSERT_TRUE(BobGame.WaitUntil([&] { return BobGame.SeesText("The trade has been completed."); }));

    AdaGame.MakeCurrent();
    Engine::Quit();
    AdaGame.RunFrames(3);

    const std::string kept = Kept();
    // Without this, an empty result from Kept would let the searches below pass.
    EXPECT_NE(kept.find("Ada"), std::string::npos) << "The search sees what was kept.";
    for (const std::string& secret :
         {std::string(TestServer::Password), Settings().SecretKey, Server.Keys().SecretKey}) {
        // An empty string is found at position 0 of any text, so a missing key would look like a
        // leak.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(kept.find(secret), std::string::npos) << "\"" << secret << "\" was kept:\n" << kept;
    }
}

}  // namespace
}  // namespace vh::test
