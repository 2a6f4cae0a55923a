#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "localserver/services/services.h"

namespace vh::server {

struct ServerOptions {
    /// Where the rows are kept.
    std::filesystem::path DataFolder;
    /// The built content.
    std::filesystem::path ContentFolder;
    /// 0 picks a free port.
    int RoomPort = 8184, WebPort = 16724;
    /// Where browsers open their room connections, as WebSockets; -1 for none.
    int SocketPort = -1;
    /// The built browser game, served with the settings that it needs under "/play/"; empty for none.
    std::filesystem::path PageFolder;
    DatabaseKeys Keys;
    RecoveryMailer Mailer = [](const std::string&, const std::string&) {};
    int PasswordHashCost = 15;
    /// Whether saved rows must survive a power cut.
    bool Durable = true;
    /// When false, time passes only through `World::AdvanceTo`.
    bool FollowsRealTime = true;
    /// Whether a new world gets the rows that make it look lived in (`World::Sample`).
    bool SampleRows = true;
    /// How often each room connection hears a heartbeat, however quiet its room.
    std::chrono::milliseconds Heartbeat{10'000};

    std::filesystem::path StoreFile() const { return DataFolder / "world.sqlite"; }
};

/// The world on a thread of its own, with its ports on the loopback address.
class Server {
public:
    /// Listening when it returns; throws when it cannot start.
    explicit Server(const ServerOptions& options);
    /// Drops every connection without a word.
    ~Server();

    int RoomPort() const;
    int WebPort() const;
    /// -1 when browsers are not let in.
    int SocketPort() const;

    /// Runs `call` on the server's thread, between requests, and waits for it. Its exception reaches the caller.
    void Call(const std::function<void(World&)>& call);

    /// Holds the server's thread between requests, as a stopped process would be: its sockets stay open and new ones
    /// are accepted, but nothing is read, answered or sent, heartbeats included, until `Resume`. `Call` waits too.
    void Stall();
    void Resume();

private:
    struct Parts;
    std::unique_ptr<Parts> Inner;
};

}  // namespace vh::server
