/*
 * Drives the client's session code against the local server: registration, refusals, moves between
 * rooms, a lost server, web queries, keys and direct starts. Callback answers are gathered in
 * Caught objects, and Next takes the game whose answer is awaited. Room changes are instead polled
 * through Reaches, which looks at the primary service. The fixture points its game at the server
 * before a test begins.
 */
#include "backend/backend.h"
#include "backend/identity_service.h"
#include "engine/base/files.h"
#include "engine/platform/system_info.h"
#include "engine/ui/label.h"
#include "session/direct_start.h"
#include "session/network_service.h"
#include "support/scripted_server.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Sets an environment variable for a while.
class ScopedVariable {
public:
    // The old value is copied, as setenv may overwrite what getenv pointed to. An empty optional
    // means that the variable was unset, so the destructor removes it instead of leaving it blank.
    // The name is kept as a bare pointer and must outlive this object, as a literal does.
    ScopedVariable(const char* name, const std::string& value) : Name(name) {
        if (const char* before = std::getenv(name)) Before = before;
        setenv(name, value.c_str(), true);
    }
    ~ScopedVariable() { Before ? setenv(Name, Before->c_str(), true) : unsetenv(Name); }

private:
    const char* Name;
    std::optional<std::string> Before;
};

struct SessionScenario : testing::Test {
    SessionScenario() { Server.Serve(Game); }

    // The connection is tested first, so the service's room is read only while connected. False
    // means that the wait ran out.
    bool Reaches(const std::string& room) {
        return Game.WaitUntil(
            [&] { return NetworkService::IsPrimaryConnected() && NetworkService::PrimaryService()->RoomID() == room; });
    }

    TestServer Server;
    TestGame Game;
};

TEST_F(SessionScenario, FromRegistrationToALostServer) {
    const auto service = Game.Make(R"(<Object name="Ada" extends="Local Session"/>)")->Get<NetworkService>();
    Caught<Ref<Client>> signedIn;
    Caught<std::string> refusals;
    service->Password = "open sesame";
    // The address and the final true make this a registration; the later calls leave both out and
    // sign in. The new account has no player row yet, which the next load confirms.
    service->ConnectToBackend(signedIn, refusals, "ada@example.org", true);
    Caught<DatabaseObject> rows;
    signedIn.Next(Game)->Database.LoadMyPlayerObject(rows);
    EXPECT_FALSE(rows.Next(Game).ExistsInDatabase);

    // The join carries the new character's details. After it the row is found under the key "Ada",
    // and later joins send none of them.
    service->ConnectToArea(1, {}, {}, {{"username", "Ada"}, {"class", "1"}, {"hair", "1"}});
    ASSERT_TRUE(Reaches("1"));
    service->GracefullyDisconnect();
    // Written after the service has disconnected, so the 25 can only show up through the next
    // sign-in.
    Server.WriteRow("WalletUsers", "Ada", {{"emeralds", 25.0}});

    service->Password = "a wrong one";
    service->ConnectToBackend(signedIn, refusals);
    EXPECT_EQ(refusals.Next(Game), "Incorrect username or password.");
    service->Password = "open sesame";
    service->ConnectToBackend(signedIn, refusals);
    signedIn.Next(Game)->Database.LoadMyPlayerObject(rows);
    EXPECT_EQ(rows.Next(Game).Key, "Ada");
    ASSERT_TRUE(Game.WaitUntil([&] { return service->TheClient()->Wallet.Emeralds() == 25; }));

    int elections = 0;
    // Added after the first visit to room 1, which therefore isn't counted. The return to room 1
    // makes one and the change to room 2 makes two.
    service->NewMessageDispatcher.Add(TheRun(), "chosen", [&] { ++elections; });
    service->ConnectToArea(1, {}, {});
    ASSERT_TRUE(Reaches("1"));
    service->ChangeToArea(2, {}, {{"x", "1"}, {"y", "2"}, {"z", "3"}});
    ASSERT_TRUE(Reaches("2"));
    ASSERT_TRUE(Game.WaitUntil([&] { return elections == 2; }));

    Server.Kill();
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("reason text")); }));
    EXPECT_EQ(Object::Find("reason text")->Get<Label>()->Text(), "reason: Server disconnected client.");
    // The Ref turns false once its object is destroyed, so the session itself is gone by the time
    // the reason is shown.
    EXPECT_FALSE(service);
}

TEST_F(SessionScenario, TheWebQueriesUnderstandTheLocalServer) {
    const auto time = Backend::GetServerTime();
    const auto online = Backend::GetTotalOnline();
    const auto ada = Backend::IsPlayerOnline("Ada");
    const auto rooms = Multiplayer::ListRooms();
    // The four queries run side by side, and no result is read before all have completed. Nobody
    // has signed in, hence zero online and no rooms.
    ASSERT_TRUE(Game.WaitUntil(
        [&] { return time.IsCompleted() && online.IsCompleted() && ada.IsCompleted() && rooms.IsCompleted(); }));
    EXPECT_LT(abs(time.GetResult() - Time::Utc()), std::chrono::minutes(1));
    EXPECT_EQ(online.GetResult(), 0u);
    EXPECT_FALSE(ada.GetResult());
    EXPECT_TRUE(rooms.GetResult().empty());
}

TEST_F(SessionScenario, AWrongDeviceClockIsCorrected) {
    // Taken before the clock is changed, so both offsets count from the same moment. Thirty hours
    // either way puts the calendar date wrong as well as the hour.
    const UtcTime now = Time::Utc();
    Caught<DatabaseObject> rows;
    for (const int hours : {-30, 30}) {
        Time::SetWallClock([=] { return now + std::chrono::hours(hours); });
        Client(NetworkService::GAME_NAME, "", "Ada").Database.LoadMyPlayerObject(rows);
        EXPECT_NO_THROW(rows.Next(Game)) << hours;
    }
}

TEST_F(SessionScenario, QuittingSignsOut) {
    Server.AddAccount("Ada");
    std::string token;
    {
        // The end of this block destroys the game, which is the quit being tested. The token is
        // copied to a string outside, to be tried afterwards.
        TestGame brief;
        Server.Serve(brief);
        const auto service = brief.Make(R"(<Object name="Ada" extends="Local Session"/>)")->Get<NetworkService>();
        Caught<Ref<Client>> signedIn;
        service->Password = TestServer::Password;
        service->ConnectToBackend(signedIn, {});
        token = signedIn.Next(brief)->AccessToken;
    }
    Game.MakeCurrent();
    Caught<CognitoResponse> answers;
    // The current password given is the right one, so a refusal comes from the token and not from
    // the password.
    IdentityService::ChangePassword(token, TestServer::Password, "another password", answers);
    EXPECT_FALSE(answers.Next(Game).Accepted);
}

TEST_F(SessionScenario, WithoutKeysTheLocalServersFileIsUsed) {
    const TemporaryFolder home;
    // Points the data folder at an empty one, so that a key file already on the machine can't be
    // picked up. The first load is then refused.
    const ScopedVariable dataHome("XDG_DATA_HOME", home.Path().string());
    Settings().AccessKey = Settings().SecretKey = "";
    const Client account(NetworkService::GAME_NAME, "", "Ada");
    Caught<DatabaseObject> rows;
    Caught<BackendException> refusals;
    account.Database.LoadMyPlayerObject(rows, refusals);
    EXPECT_NO_THROW(refusals.Next(Game));

    // The access key goes on the first line and the secret key on the second. The same client then
    // succeeds, so the file is looked for again after a failed load.
    WriteFileAtomically(home.Path() / "vorunhale/local-server/database.key",
                        fmt::format("{}\n{}\n", Server.Keys().AccessKey, Server.Keys().SecretKey));
    account.Database.LoadMyPlayerObject(rows);
    EXPECT_NO_THROW(rows.Next(Game));
}

TEST_F(SessionScenario, ADirectStartWorksBeforeAndAfterTheAssetsAreIn) {
    Server.AddCharacter("Ada");
    const ScopedVariable password("VORUNHALE_PASSWORD", TestServer::Password);
    Game.AddContent(R"(<Scene name="Area 77">
        <Object name="Camera"><Camera/><Main/></Object>
        <Object name="Ada" extends="Direct Session"/>
    </Scene>)");
    // The first round starts before the assets are in and the second finds them loaded.
    for (int round = 0; round < 2; ++round) {
        Game.LoadScene("Area 77");
        std::string key;
        const auto start = Object::FindOfType<DirectStart>();
        // The listener is tied to the start object and writes to this round's key, so the object
        // is destroyed before the round ends.
        start->RowLoadedDispatcher.Add(start.Pointer(), [&](const DatabaseObject& row) { key = row.Key; });
        EXPECT_TRUE(Reaches("77"));
        EXPECT_EQ(key, "Ada");
        start->DestroyObject();
        Game.RunFrames();
    }
}

TEST_F(SessionScenario, GoingOfflineEndsTheRoomWithinASecond) {
    Server.AddCharacter("Ada");
    Server.EnterVillage(Game, "Ada", {4.7f, 2, 13.4f});
    ASSERT_TRUE(NetworkService::IsPrimaryConnected());
    SystemInfo::Facts().IsReachable = false;
    // A fixed second, not a wait for the text, is what holds the game to the time limit.
    Game.RunSeconds(1);
    const Ref<Object> reason = Object::Find("reason text");
    ASSERT_TRUE(reason) << "still connected: " << NetworkService::IsPrimaryConnected();
    EXPECT_EQ(reason->Get<Label>()->Text(), "reason: Internet disabled by phone user.");
}

}  // namespace
}  // namespace vh::test
