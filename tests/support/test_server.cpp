/*
 * Runs a real server within the test, and lets the test change its world, read its rows and see
 * what its players send. Options outlives every single server: Restart builds the next one from
 * it, then writes back the ports that were bound. Work on the world goes through Live to the
 * server's thread, mostly as a Run, and throws a GameError while no server is running. The mailer
 * and the message listener share Lock with the methods that read what they stored.
 */
#include "support/test_server.h"

#include "backend/settings.h"
#include "engine/render/camera.h"
#include "localserver/families/character_creation.h"
#include "localserver/services/account.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {

using namespace server;

TestServer::TestServer(bool sampleRows)
    : Options{.DataFolder = Folder.Path(),
              .ContentFolder = BuildFolder() / "content",
              .RoomPort = 0,
              .WebPort = 0,
              .Keys = DatabaseKeys::Generate(),
              .PasswordHashCost = 1,
              .Durable = false,
              .FollowsRealTime = false,
              .SampleRows = sampleRows} {
    // Restart hands the same Options to each new server, so codes keep arriving here after one.
    Options.Mailer = [this](const std::string&, const std::string& code) {
        const std::scoped_lock lock(Lock);
        m_RecoveryCode = code;
    };
    Restart();
    // Keyed by this, so that the destructor can take it out before a later frame calls a server
    // that is gone. A killed server would make RunSeconds throw, and a stalled one would make it
    // wait, so both are skipped.
    TestGame::AfterEachFrame[this] = [this] {
        if (Running && !IsStalled) RunSeconds(Time::FrameLength);
    };
}

TestServer::~TestServer() { TestGame::AfterEachFrame.erase(this); }

void TestServer::LetBrowsersIn(const std::filesystem::path& pageFolder) {
    Options.PageFolder = pageFolder;
    Options.SocketPort = 0;
    Restart();
}

void TestServer::Restart() {
    // The old server must let go of its ports before a new one can listen on the same numbers.
    Kill();
    Running = std::make_unique<Server>(Options);
    // A port of 0 asks for a free one; storing the number bound makes the next Restart listen
    // there again.
    Options.RoomPort = Running->RoomPort();
    Options.WebPort = Running->WebPort();
    Options.SocketPort = Running->SocketPort();
    // The listener belongs to one server's world, so each restart adds it anew. Messages gathered
    // from earlier servers stay in the list.
    Running->Call([this](World& world) {
        world.Online.Received.Add([this](const Player& player, const Message& message) {
            const std::scoped_lock lock(Lock);
            m_Received.emplace_back(player.Name, message);
        });
    });
}

void TestServer::RestartElsewhere() {
    Options.RoomPort = Options.WebPort = 0;
    // A socket port of -1 stays as it is, so browsers are not let in by the move.
    if (Options.SocketPort > 0) Options.SocketPort = 0;
    Restart();
}

void TestServer::Stall() {
    Live().Stall();
    IsStalled = true;
}

void TestServer::Resume() {
    Live().Resume();
    IsStalled = false;
}

void TestServer::NoticeSilenceAfter(double seconds) {
    constexpr int BeatsInTheSilence = 4;
    SilenceSeconds = seconds;
    // With 2 seconds of silence allowed, a beat comes every 500 ms. Rounding up keeps a tiny
    // positive value from becoming 0. The games learn the limit only through a later Serve.
    Options.Heartbeat = std::chrono::milliseconds(Ceil<int>(seconds * 1000 / BeatsInTheSilence));
    Restart();
}

void TestServer::Serve(TestGame& game) const {
    game.MakeCurrent();
    Serve();
}

void TestServer::Serve() const {
    // This replaces the settings as a whole, so the keys and the silence limit must be set after
    // it.
    Settings() = DeploymentSettings::Local(Wrap<std::uint16_t>(RoomPort()), Wrap<std::uint16_t>(WebPort()));
    Settings().AccessKey = Keys().AccessKey;
    Settings().SecretKey = Keys().SecretKey;
    if (SilenceSeconds) Settings().SilenceSeconds = *SilenceSeconds;
}

Ref<Object> TestServer::EnterArea(TestGame& game, const std::string& name, int area, Vec3 position) const {
    Serve(game);
    const std::string password = TestServer::Password;
    setenv("VORUNHALE_PASSWORD", password.c_str(), true);
    const Ref<Object> player =
        game.Make(fmt::format(R"(<Object name="{}" extends="Local Player"><DirectStart/></Object>)", name));
    // Without this, loading the scene below would take the player away with the old one.
    player->KeepAcrossScenes();
    game.LoadScene(fmt::format("Assets/Scenes/area{}", area));
    player->SetPosition(position);
    const bool joined = game.WaitUntil([] { return NetworkService::IsPrimaryConnected() && MainUI::TheMainUI(); });
    unsetenv("VORUNHALE_PASSWORD");
    EXPECT_TRUE(joined) << name << " never joined area " << area;
    if (const Ref<Camera> camera = Camera::Main()) camera->Require<CameraFollowObject>()->SetTarget(player);
    return player;
}

bool TestServer::ShowsStoredRow(const PlayerStatsEquips& player) {
    server::Row row = ReadRow("PlayerObjects", player.Name());
    if (row.Number("coin") != player.Coins) return false;
    server::Row& items = row.Map("items");
    std::size_t shown = 0;
    for (const auto& [type, count] : player.Items()) {
        if (items.Number(type) != count) return false;
        ++shown;
    }
    // The loop finds only what the client shows wrongly. If the row holds two kinds and the client
    // shows one of them rightly, shown is 1 against 2 entries, and the answer is false.
    return shown == items.Entries().size();
}

void TestServer::RunSeconds(double seconds) {
    // Calls the server directly, without the transaction that Run puts round its work.
    Live().Call([&](World& world) { world.AdvanceTo(world.Now() + seconds); });
}

void TestServer::AddAccount(const std::string& name) {
    Run([&](World& world) { Account::Create(world.Rows, name, Password, Options.PasswordHashCost); });
}

void TestServer::AddCharacter(const std::string& name, WeaponStat::ClassType classType) {
    AddAccount(name);
    Run([&](World& world) { CreateCharacter(world.Rows, name, classType, {1, 0, 0, 0, 0, 0}); });
}

void TestServer::Grant(const std::string& name, const server::Grant& grant) {
    Run([&](World& world) { grant.ApplyTo(world.Rows, name); });
}

void TestServer::Teach(const std::string& name, const std::string& skill, std::uint32_t level) {
    Run([&](World& world) { world.Rows.Get<SkillSet>(name).SetLevel(skill, level); });
}

Row TestServer::ReadRow(std::string_view table, std::string_view key) {
    return Run([&](World& world) { return world.Rows.Open(table, key); });
}

void TestServer::WriteRow(std::string_view table, std::string_view key, const std::vector<RowEntry>& entries) {
    Run([&](World& world) {
        for (const RowEntry& entry : entries) world.Rows.Open(table, key).Set(entry.Name, entry.Value);
    });
}

void TestServer::SendTo(const std::string& name, const Message& message) {
    With(name, [&](Player& player) { player.Send(message); });
}

void TestServer::SendToRoom(int area, const Message& message) {
    Run([&](World& world) {
        const Room* room = world.Online.FindRoom(area);
        if (!room) throw GameError("Nobody is in area {}.", area);
        room->ToAll(message);
    });
}

std::vector<Message> TestServer::Received(std::string_view type, std::string_view from) const {
    // The messages are copied and stay in the list, so a second call returns the earlier ones
    // again.
    const std::scoped_lock lock(Lock);
    std::vector<Message> matching;
    for (const auto& [sender, message] : m_Received) {
        if (message.Type() == type && (from.empty() || sender == from)) matching.push_back(message);
    }
    return matching;
}

std::string TestServer::RecoveryCode() const {
    const std::scoped_lock lock(Lock);
    return m_RecoveryCode;
}

Player& TestServer::PlayerNamed(World& world, const std::string& name) {
    Player* player = world.Online.FindPlayer(name);
    if (!player) throw GameError("{} is not signed in.", name);
    return *player;
}

Server& TestServer::Live() {
    if (!Running) throw GameError("The test's server has been killed.");
    return *Running;
}

}  // namespace vh::test
