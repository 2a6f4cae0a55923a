#pragma once

#include <future>
#include <mutex>

#include "core/items/weapon_stat.h"
#include "localserver/grant.h"
#include "localserver/server.h"
#include "localserver/world/player.h"
#include "support/test_game.h"

namespace vh {
class PlayerStatsEquips;
}  // namespace vh

namespace vh::test {

/// The real local server, on free ports and in a fresh folder. Its clock stands still but for `RunSeconds` and the
/// frames of the test's games. Declare it before the games that use it.
class TestServer {
public:
    static constexpr const char* Password = "open sesame";

    /// A test's world starts without the sample rows of a new world, unless it asks for them.
    explicit TestServer(bool sampleRows = false);
    ~TestServer();

    /// Points the game's settings at this server.
    void Serve(TestGame& game) const;
    /// The same for the engine that runs now.
    void Serve() const;
    int RoomPort() const { return Options.RoomPort; }
    int WebPort() const { return Options.WebPort; }
    /// -1 until `LetBrowsersIn`.
    int SocketPort() const { return Options.SocketPort; }
    /// Restarts with a socket port for browsers, serving the page in `pageFolder`.
    void LetBrowsersIn(const std::filesystem::path& pageFolder);
    const server::DatabaseKeys& Keys() const { return Options.Keys; }

    /// Signs a character in by a direct start, standing at `position` in the area once it has joined the room, with
    /// the camera following. The player comes before the scene, as after a sign-in, and is kept across scenes.
    Ref<Object> EnterArea(TestGame& game, const std::string& name, int area, Vec3 position) const;
    Ref<Object> EnterVillage(TestGame& game, const std::string& name, Vec3 position) const {
        return EnterArea(game, name, 1, position);
    }

    /// Drops every connection and stops listening.
    void Kill() {
        Running.reset();
        IsStalled = false;
    }
    /// With the same rows and ports.
    void Restart();
    /// With the same rows, on free ports.
    void RestartElsewhere();
    /// Stops as a stopped process would, with its sockets open but silent; its clock stands still, and a call that
    /// needs its thread waits, until `Resume`.
    void Stall();
    void Resume();
    /// Lets the games that it serves give up on the server after `seconds` of silence, and has the rooms beat often
    /// enough that only a stall is that silent.
    void NoticeSilenceAfter(double seconds);
    void RunSeconds(double seconds);

    /// Runs `call(world)` as one request on the server's thread and returns its result, which must be a plain value
    /// and not a record. What it throws is thrown here.
    template <class Call>
    auto Run(Call call) {
        std::packaged_task<std::invoke_result_t<Call, server::World&>(server::World&)> task(std::move(call));
        auto result = task.get_future().share();
        Live().Call([&](server::World& world) { world.TransactOrThrow([&] { task(world), result.get(); }); });
        return result.get();
    }
    /// The same with a player who is signed in: `server.With("Ada", [](auto& ada) { Damage(ada, 5); })`.
    template <class Call>
    auto With(const std::string& name, Call call) {
        return Run([&](server::World& world) { return call(PlayerNamed(world, name)); });
    }

    /// An account with `Password`, and no character yet.
    void AddAccount(const std::string& name);
    /// An account with a new character, ready to sign in to area 1.
    void AddCharacter(const std::string& name, WeaponStat::ClassType classType = WeaponStat::ClassType::Warrior);
    /// Before the character signs in: `server.Grant("Ada", {.Level = 10, .Items = {"arrow:50"}})`.
    void Grant(const std::string& name, const server::Grant& grant);
    /// Without spending points; before the character signs in.
    void Teach(const std::string& name, const std::string& skill, std::uint32_t level = 1);

    /// Empty when there is none.
    server::Row ReadRow(std::string_view table, std::string_view key);
    /// Whether the player's client shows the coins and items of the character's stored row, and nothing else.
    bool ShowsStoredRow(const PlayerStatsEquips& player);
    /// Sets these attributes and keeps the others.
    void WriteRow(std::string_view table, std::string_view key, const std::vector<server::RowEntry>& entries);

    void SendTo(const std::string& name, const Message& message);
    void SendToRoom(int area, const Message& message);
    /// What players have sent so far, oldest first: all of one type, or only one player's.
    std::vector<Message> Received(std::string_view type, std::string_view from = {}) const;
    /// The last one that would have been e-mailed.
    std::string RecoveryCode() const;

private:
    static server::Player& PlayerNamed(server::World& world, const std::string& name);
    server::Server& Live();

    TemporaryFolder Folder;
    server::ServerOptions Options;

    mutable std::mutex Lock;
    std::vector<std::pair<std::string, Message>> m_Received;
    std::string m_RecoveryCode;

    std::unique_ptr<server::Server> Running;
    bool IsStalled = false;
    std::optional<double> SilenceSeconds;
};

}  // namespace vh::test
