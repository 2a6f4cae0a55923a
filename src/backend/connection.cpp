#include "backend/connection.h"

#include <algorithm>
#include <atomic>

#include "backend/backend_pump.h"
#include "backend/browser_message_object.h"
#include "engine/base/mailbox.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/platform/system_info.h"

namespace vh {
namespace {

constexpr const char* TooLarge = "Incoming data to large.";
constexpr const char* ServerGone = "Server disconnected client.";
constexpr std::size_t BrowserNamePrefixLength = 17;

}  // namespace

/// The part of a connection that the network thread works with. It reaches the rest only through `EnqueueAction`.
class Connection::Stream {
public:
    Stream(Connection& connection, TcpSocket::Pointer socket, bool fedByPage)
        : Socket(std::move(socket)), Front(connection), IsBrowser(fedByPage && SystemInfo::Facts().IsBrowser) {}

    void Receive(ByteSpan bytes) {
        if (bytes.empty()) return End(ServerGone);
        Process(bytes);
        if (bytes.size() == ReceiveBufferSize) End(TooLarge);
    }

    void Process(ByteSpan bytes) {
        if (!Connected) return;
        Receives.fetch_add(1, std::memory_order_relaxed);
        if (!Guard("room connection", [&] { Cut(bytes); })) End("Error processing data received from the server.");
        if (UnusedPreviousBuffer.size() > MaxUnfinishedBytes) End(TooLarge);
    }

    void End(const std::string& reason) {
        if (!Connected.exchange(false)) return;
        Socket->Close();
        EnqueueAction([reason](Connection& connection) { connection.ReportEnd(reason); });
    }

    const TcpSocket::Pointer Socket;
    std::atomic<bool> Connected = true;
    /// Counted here and timed on the main thread, whose clock a test can hold.
    std::atomic<std::uint64_t> Receives = 0;

private:
    void Cut(ByteSpan bytes) {
        UnusedPreviousBuffer.insert(UnusedPreviousBuffer.end(), bytes.begin(), bytes.end());
        MessageRun run = Message::FindFullMessages(UnusedPreviousBuffer);
        UnusedPreviousBuffer = std::move(run.LeftOver);
        for (Message& message : run.Messages) {
            if (message.Type() == "*hb") {
                Socket->Send(Message::Serialize(message));
            } else {
                EnqueueAction([message = std::move(message)](Connection& connection) { connection.Deliver(message); });
            }
        }
    }

    template <class Action>
    void EnqueueAction(Action action) {
        auto work = [front = Front, action = std::move(action)] {
            if (front) action(*front);
        };
        IsBrowser ? work() : QueuedCallbacks->Post(std::move(work));
    }

    const Ref<Connection> Front;
    const std::shared_ptr<Mailbox> QueuedCallbacks = Mailbox::OfThisRun();
    /// A browser has no other thread, so there is nothing to hand over.
    const bool IsBrowser;
    Bytes UnusedPreviousBuffer;
};

Connection::Connection(TcpSocket::Pointer socket, BrowserMessageObject* receiver)
    : TheStream(std::make_shared<Stream>(*this, std::move(socket), receiver != nullptr)),
      BrowserReceiver(receiver),
      LastHeardAt(Time::Steady()) {}

Connection::~Connection() { TheStream->Socket->Close(); }

Ref<Connection> Connection::Over(const TcpSocket::Pointer& socket) {
    std::unique_ptr<Connection> connection(new Connection(socket, nullptr));
    socket->StartReceiving(ReceiveBufferSize, [weak = std::weak_ptr(connection->TheStream)](ByteSpan bytes) {
        if (const auto stream = weak.lock()) stream->Receive(bytes);
    });
    return BackendPump::OfThisRun().Adopt(std::move(connection));
}

Ref<Connection> Connection::Over(BrowserMessageObject& receiver, TcpSocket::Pointer sender) {
    std::unique_ptr<Connection> connection(new Connection(std::move(sender), &receiver));
    Stream* const stream = connection->TheStream.get();
    receiver.OnMessageDispatcher.Add(connection.get(), [stream](const Bytes& bytes) { stream->Process(bytes); });
    receiver.OnDisconnectDispatcher.Add(connection.get(), [stream] { stream->End(""); });
    return BackendPump::OfThisRun().Adopt(std::move(connection));
}

bool Connection::Connected() const { return TheStream->Connected; }

std::string Connection::WebGLSocketName() const { return Substring(BrowserReceiver->Name, BrowserNamePrefixLength); }

void Connection::ReportDroppedSend() { Log::Error("Cannot send data while disconnected."); }

void Connection::Send(const Message& message) {
    if (!Connected()) return ReportDroppedSend();
    TheStream->Socket->Send(Message::Serialize(message));
}

Message Connection::RelayRequest(const Message& message) { return Message("*b", message.Type()).AddValuesOf(message); }

void Connection::ChangeEmail(const std::string& newEmail, const Callback<>& success,
                             const Callback<std::string>& error) {
    Send(Message("*changeEmail", newEmail));
    const auto answer = [=](const Message& reply) { reply.GetBoolean(0) ? success() : error(reply.GetString(1)); };
    OnNext("*emailChanged", {this, answer});
}

void Connection::Disconnect(const std::string& reason) { TheStream->End(reason); }

void Connection::EndIfSilentFor(double seconds) {
    const double now = Time::Steady();
    const std::uint64_t receives = TheStream->Receives.load(std::memory_order_relaxed);
    if (std::exchange(ReceivesSeen, receives) != receives) {
        LastHeardAt = now;
    } else if (now - LastHeardAt > seconds) {
        TheStream->End(ServerGone);
    }
}

void Connection::OnNext(std::string type, Callback<Message> callback) {
    Expected.emplace_back(std::move(type), std::move(callback));
}

void Connection::Deliver(const Message& message) {
    OnMessage.Raise(message);
    const auto answered = std::stable_partition(Expected.begin(), Expected.end(),
                                                [&](const auto& entry) { return entry.first != message.Type(); });
    const std::vector due(answered, Expected.end());
    Expected.erase(answered, Expected.end());
    for (const auto& entry : due) entry.second(message);
}

void Connection::ReportEnd(const std::string& reason) {
    OnDisconnect.Raise(reason);
    OnMessage.Clear();
    Expected.clear();
    if (!BrowserReceiver) return;
    BrowserReceiver->OnMessageDispatcher.Remove(this);
    BrowserReceiver->OnDisconnectDispatcher.Remove(this);
}

}  // namespace vh
