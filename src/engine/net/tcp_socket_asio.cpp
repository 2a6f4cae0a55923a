/*
 * Serves TCP sockets on one thread that runs an asio context. Public calls post their work to that
 * thread, so the socket, timer and write queue need no lock; the result of a connect goes back
 * through the main thread's mailbox. Each pending operation shares ownership of its socket and so
 * keeps it alive. `Closing` means that a close was asked for, `IsShut` that it was carried out; in
 * between, queued writes get up to a second.
 */
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <thread>

#include "engine/base/mailbox.h"
#include "engine/base/run_local.h"
#include "engine/net/tcp_socket.h"

namespace vh {
namespace {

using asio::ip::tcp;

constexpr std::chrono::seconds ConnectLimit{15};
constexpr std::chrono::seconds FlushLimit{1};

/// Apart from `Closing` and `Connected`, its state is touched on the network thread only.
class AsioSocket final : public TcpSocket, public std::enable_shared_from_this<AsioSocket> {
public:
    AsioSocket(std::shared_ptr<asio::io_context> context, Callback<Pointer> connected)
        : Context(std::move(context)), Connected(std::move(connected)) {}

    void Open(const std::string& host, std::uint16_t port) {
        OnNetworkThread([this, host, port] {
            // One limit covers the name lookup and the connect together. When it runs out, `Shut`
            // cancels what is pending, and that operation's handler reports the failure.
            ShutAfter(ConnectLimit);
            Resolver.async_resolve(tcp::v4(), host, std::to_string(port),
                                   [self = shared_from_this()](std::error_code error, const auto& addresses) {
                                       // The lookup may succeed just as the limit shuts the
                                       // socket, and connecting would open it again.
                                       error || self->IsShut ? self->Report(false) : self->ConnectTo(addresses);
                                   });
        });
    }

    void StartReceiving(std::size_t bufferSize, std::function<void(ByteSpan)> receive) override {
        if (Closing) return;
        OnNetworkThread([this, bufferSize, receive = std::move(receive)] {
            if (IsShut) return;
            Buffer.resize(bufferSize);
            Receive = receive;
            ReadNext();
        });
    }

    void Send(Bytes bytes) override {
        if (Closing) return;
        OnNetworkThread([this, bytes = std::move(bytes)]() mutable {
            Outgoing.push_back(std::move(bytes));
            // Asio allows one such write at a time on a stream. A size of one means that none was
            // running; otherwise `Written` starts the next.
            if (Outgoing.size() == 1) WriteNext();
        });
    }

    void Close() override {
        // Only the first close goes on. With nothing queued it shuts at once, else after the last
        // write or when the limit runs out.
        if (Closing.exchange(true)) return;
        OnNetworkThread([this] { Outgoing.empty() ? Shut() : ShutAfter(FlushLimit); });
    }

    /// Main thread only, so that whatever the callback holds is released there.
    Callback<Pointer> TakeCallback() { return std::exchange(Connected, {}); }

private:
    template <class Work>
    void OnNetworkThread(Work work) {
        // The shared pointer keeps `this` valid inside the work until it has run.
        asio::post(*Context, [self = shared_from_this(), work = std::move(work)]() mutable { work(); });
    }

    void ConnectTo(const tcp::resolver::results_type& addresses) {
        asio::async_connect(Socket, addresses, [self = shared_from_this()](std::error_code error, const auto&) {
            // The same error variable is used again, so failing to set the option counts as a
            // failed connect.
            if (!error) self->Socket.set_option(tcp::no_delay(true), error);
            self->Report(!error);
        });
    }

    void Report(bool connected) {
        // Ends the connect limit, which would otherwise shut a working socket.
        Timer.cancel();
        MainThread->Post([self = shared_from_this(), connected] {
            const Callback<Pointer> done = self->TakeCallback();
            // If nobody wants the result any more, nobody would close the socket, so it is closed
            // here.
            if (!connected || !done.IsWanted()) self->Close();
            done(connected ? self : nullptr);
        });
    }

    void ReadNext() {
        Socket.async_read_some(asio::buffer(Buffer), [self = shared_from_this()](std::error_code error, auto count) {
            // A count of zero stands for both the peer's close and an error.
            self->Received(error ? 0 : count);
        });
    }

    void Received(std::size_t count) {
        if (!Closing) Guard("network", [&] { Receive(ByteSpan(Buffer).first(count)); });
        if (count > 0 && !IsShut) return ReadNext();
        // The callback may hold the socket itself; letting go of it breaks such a circle.
        Receive = nullptr;
        Buffer = Bytes();
    }

    void WriteNext() {
        // The buffer only points at the queued bytes, so they stay at the front until the write is
        // done. Adding to the back of a deque does not move them.
        asio::async_write(Socket, asio::buffer(Outgoing.front()),
                          [self = shared_from_this()](std::error_code error, auto) { self->Written(error); });
    }

    void Written(std::error_code error) {
        if (error && !Closing) Log::Info("Sending failed: {}", error.message());
        Outgoing.pop_front();
        if (!Outgoing.empty()) return WriteNext();
        // Queued behind any write that was handed over before the close.
        if (Closing) OnNetworkThread([this] { Outgoing.empty() ? Shut() : void(); });
    }

    void ShutAfter(std::chrono::seconds limit) {
        // Setting a new expiry cancels the earlier wait, so one timer can serve both limits.
        Timer.expires_after(limit);
        Timer.async_wait([self = shared_from_this()](std::error_code cancelled) {
            if (!cancelled) self->Shut();
        });
    }

    // May run more than once, so errors are ignored. Closing the socket ends its pending
    // operations, whose handlers then release their share of it.
    void Shut() {
        IsShut = true;
        std::error_code ignored;
        Timer.cancel();
        Resolver.cancel();
        Socket.shutdown(tcp::socket::shutdown_both, ignored);
        Socket.close(ignored);
    }

    std::shared_ptr<asio::io_context> Context;
    std::shared_ptr<Mailbox> MainThread = Mailbox::OfThisRun();
    Callback<Pointer> Connected;
    tcp::resolver Resolver{*Context};
    tcp::socket Socket{*Context};
    asio::steady_timer Timer{*Context};
    std::function<void(ByteSpan)> Receive;
    Bytes Buffer;
    std::deque<Bytes> Outgoing;
    std::atomic<bool> Closing = false;
    bool IsShut = false;
};

/// The thread that serves every socket of a run, from the first connect on.
class NetworkThread {
public:
    ~NetworkThread() {
        for (const auto& entry : Sockets) {
            if (const auto socket = entry.lock()) {
                // The callbacks are taken first, so what they hold is released on this thread and
                // no late report can run them.
                socket->TakeCallback();
                socket->Close();
            }
        }
        // Lets the context's run return once the remaining handlers are done, which the join waits
        // for.
        KeepAlive.reset();
        Thread.join();
    }

    void Connect(const std::string& host, std::uint16_t port, Callback<TcpSocket::Pointer> done) {
        const auto socket = std::make_shared<AsioSocket>(Context, std::move(done));
        // Forgets sockets that are gone, so the list does not grow with each connect.
        std::erase_if(Sockets, [](const auto& entry) { return entry.expired(); });
        Sockets.push_back(socket);
        socket->Open(host, port);
    }

private:
    std::shared_ptr<asio::io_context> Context = std::make_shared<asio::io_context>();
    asio::executor_work_guard<asio::io_context::executor_type> KeepAlive = asio::make_work_guard(*Context);
    std::vector<std::weak_ptr<AsioSocket>> Sockets;
    // Declared last, when the context and its work guard exist; without the guard, run would
    // return at once for lack of work.
    std::thread Thread{[this] { Context->run(); }};
};

RunLocal<NetworkThread> Network;

}  // namespace

void TcpSocket::Connect(const std::string& host, std::uint16_t port, Callback<Pointer> done) {
    Network->Connect(host, port, std::move(done));
}

}  // namespace vh
