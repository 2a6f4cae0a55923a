/*
 * Runs the world on one thread and brings outside work to it through an `io_context`. Room
 * connections, ticks and posted calls are handlers of that context, so they run one at a time. Web
 * requests wait in `RunOnThread` for the world's answer, while browser sockets go through
 * `SocketBridge`, which is given the room port. The host is built first, then the web listener,
 * then the bridge, because each needs what came before.
 */
#include "localserver/server.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <condition_variable>
#include <future>
#include <mutex>

#include "engine/base/log.h"
#include "localserver/families/families.h"
#include "localserver/net/room_link.h"
#include "localserver/net/socket_bridge.h"
#include "localserver/net/web_listener.h"
#include "localserver/world/content.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

using asio::ip::tcp;
using Seconds = std::chrono::duration<double>;

constexpr std::string_view PageSettingsPath = "/play/settings.toml";

/// What the browser game must know to reach this server, given to the pages of this server only.
WebReply PageSettings(const WebRequest& request, const ServerOptions& options, int webPort, int socketPort) {
    // The settings hold the database keys, so the Host header must name this server's own address
    // and port. A page of another site whose name leads to this machine sends that other name and
    // gets 403.
    const std::string host = request.Header("host");
    if (host != fmt::format("127.0.0.1:{}", webPort) && host != fmt::format("localhost:{}", webPort)) {
        return {"Ask by the server's own address.", 403};
    }
    // Browsers cannot open plain TCP connections, so the room port they are told is the bridge's.
    return {fmt::format("[game]\nroom_port = {}\nsecure_web_requests = false\n\n"
                        "[development]\nenabled = true\naddress = \"127.0.0.1\"\nweb_port = {}\n\n"
                        "[database]\naccess_key = \"{}\"\nsecret_key = \"{}\"\n",
                        socketPort, webPort, options.Keys.AccessKey, options.Keys.SecretKey),
            200, "text/plain; charset=utf-8"};
}

constexpr std::chrono::milliseconds TickLength{20};
/// After the machine has slept, the world goes on where it stopped rather than catching up.
constexpr double LongestTick = 1;

/// All that lives on the server's thread.
class Host {
public:
    Host(asio::io_context& io, const ServerOptions& options)
        : Rows(options.StoreFile(), options.Durable),
          TheWorld(Rows),
          Heartbeat(options.Heartbeat),
          Acceptor(io),
          Ticker(io) {
        Content::Load(options.ContentFolder);
        // The identity service comes first: its password check must precede whatever else a join does.
        AddIdentityService(TheWorld, options.PasswordHashCost, options.Mailer);
        AddDatabaseService(TheWorld, options.Keys);
        AddStatusPages(TheWorld);
        TheWorld.SampleRows = options.SampleRows;
        AddFamilies(TheWorld);
        // Comes before `Listen`, so nobody can join a world whose start handlers have not run. An
        // exception here leaves the constructor and reaches whoever builds the `Server`.
        TheWorld.TransactOrThrow([&] { TheWorld.Started.Raise(TheWorld); });

        Listen(options.RoomPort);
        if (options.FollowsRealTime) TickLater();
    }

    int Port() const { return Acceptor.local_endpoint().port(); }

    /// The server's own copy of the game's tables and random numbers, apart from any client in the process.
    RunStorage Run;
    // The world is built on these rows, so they are declared before it and destroyed after it.
    Store Rows;
    World TheWorld;

private:
    void Listen(int port) {
        try {
            Acceptor =
                tcp::acceptor(Acceptor.get_executor(), {asio::ip::address_v4::loopback(), Wrap<std::uint16_t>(port)});
        } catch (const std::system_error& error) {
            throw GameError("Cannot listen on room port {}: {}", port, error.code().message());
        }
        Accept();
    }

    void Accept() {
        Acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            // No pointer to the link is kept here, so it lives only as long as something that it
            // starts holds one. After a failed accept the next one is awaited all the same.
            if (!error) std::make_shared<RoomLink>(std::move(socket), TheWorld.Online, Heartbeat)->Start();
            Accept();
        });
    }

    void TickLater() {
        Ticker.expires_after(TickLength);
        Ticker.async_wait([this](asio::error_code) {
            const auto now = std::chrono::steady_clock::now();
            // A tick 25 ms after the last one passes 0.025 s; an hour asleep passes 1 s, by the
            // cap below.
            const double passed = Seconds(now - std::exchange(LastTick, now)).count();
            // The next tick is set before the world advances, so that an exception from
            // `AdvanceTo` cannot end the ticking.
            TickLater();
            TheWorld.AdvanceTo(TheWorld.Now() + std::min(passed, LongestTick));
        });
    }

    const std::chrono::milliseconds Heartbeat;
    tcp::acceptor Acceptor;
    asio::steady_timer Ticker;
    std::chrono::steady_clock::time_point LastTick = std::chrono::steady_clock::now();
};

}  // namespace

struct Server::Parts {
    Parts() {
        // Started in the body, when all members exist, although several are declared after
        // `Thread`.
        Thread = std::thread([this] {
            // Without this guard `run` would return as soon as it found no work, as is the case
            // before the host is made.
            const auto keepRunning = asio::make_work_guard(Io);
            while (!Io.stopped()) Guard("the local server", [&] { Io.run(); });
        });
    }

    ~Parts() {
        // A stalled thread would never reach the work posted below.
        Resume();
        // The listener goes while the host still stands, because its handler uses `TheHost`.
        Web.reset();
        RunOnThread([this] {
            Bridge.reset();
            // `stop` lets the current handler finish, so the host is still destroyed on this
            // thread before `run` returns.
            Io.stop();
            TheHost.reset();
        });
        Thread.join();
    }

    // Must not be called on the server's thread, which would then wait for a task that only it can
    // run. `call` can be held by reference because the caller stays in `get` until it is done;
    // `get` also rethrows what it threw.
    void RunOnThread(const std::function<void()>& call) {
        std::packaged_task<void()> task(std::cref(call));
        std::future<void> done = task.get_future();
        asio::post(Io, [task = std::move(task)]() mutable { task(); });
        done.get();
    }

    void Stall() {
        std::unique_lock lock(StallLock);
        if (std::exchange(Stalled, true)) return;
        bool holding = false;
        // The handler borrows `holding` from the caller's stack and last touches it before the
        // caller can leave `Stall`. Its wait releases `StallLock`, so `Resume` can take the lock.
        asio::post(Io, [this, &holding] {
            std::unique_lock held(StallLock);
            holding = true;
            StallChanged.notify_all();
            StallChanged.wait(held, [this] { return !Stalled; });
        });
        StallChanged.wait(lock, [&] { return holding; });
    }

    void Resume() {
        {
            const std::scoped_lock lock(StallLock);
            Stalled = false;
        }
        StallChanged.notify_all();
    }

    asio::io_context Io;
    std::mutex StallLock;
    std::condition_variable StallChanged;
    bool Stalled = false;
    std::thread Thread;
    std::unique_ptr<Host> TheHost;
    std::unique_ptr<WebListener> Web;
    std::unique_ptr<SocketBridge> Bridge;
    int RoomPort = 0;
    int SocketPort = -1;
};

Server::Server(const ServerOptions& options) : Inner(std::make_unique<Parts>()) {
    std::filesystem::create_directories(options.DataFolder);
    Inner->RunOnThread([&] {
        Inner->TheHost = std::make_unique<Host>(Inner->Io, options);
        Inner->RoomPort = Inner->TheHost->Port();
    });
    const bool servesPage = !options.PageFolder.empty();
    Inner->Web = std::make_unique<WebListener>(
        options.WebPort,
        [parts = Inner.get(), options, servesPage](const WebRequest& request) {
            if (servesPage && request.Path == PageSettingsPath) {
                return PageSettings(request, options, parts->Web->Port(), parts->SocketPort);
            }
            WebReply reply;
            parts->RunOnThread([&] { reply = parts->TheHost->TheWorld.Answer(request); });
            return reply;
        },
        options.PageFolder);
    if (options.SocketPort < 0) return;
    Inner->RunOnThread([&] {
        Inner->Bridge =
            std::make_unique<SocketBridge>(Inner->Io, options.SocketPort, Inner->RoomPort, Inner->Web->Origins());
        Inner->SocketPort = Inner->Bridge->Port();
    });
}

Server::~Server() = default;

int Server::RoomPort() const { return Inner->RoomPort; }

int Server::WebPort() const { return Inner->Web->Port(); }

int Server::SocketPort() const { return Inner->SocketPort; }

void Server::Call(const std::function<void(World&)>& call) {
    Inner->RunOnThread([&] { call(Inner->TheHost->TheWorld); });
}

void Server::Stall() { Inner->Stall(); }

void Server::Resume() { Inner->Resume(); }

}  // namespace vh::server
