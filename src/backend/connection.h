#pragma once

#include <memory>
#include <string>

#include "backend/message.h"
#include "engine/base/event.h"
#include "engine/net/tcp_socket.h"

namespace vh {

class BrowserMessageObject;

/// One connection to the room server. It answers the heartbeat by itself, raises its events on the main thread, and
/// reports its end once, after every message that came before it.
class Connection final : public Owner {
public:
    static constexpr std::size_t ReceiveBufferSize = 32768;
    static constexpr std::size_t MaxUnfinishedBytes = 1 << 20;

    /// Connections belong to the run. Nothing is raised before the next frame, so there is time to subscribe.
    static Ref<Connection> Over(const TcpSocket::Pointer& socket);
    /// The browser form: bytes arrive through `receiver` and leave through the page's socket, `sender`.
    static Ref<Connection> Over(BrowserMessageObject& receiver, TcpSocket::Pointer sender);
    ~Connection() override;

    bool Connected() const;
    std::string WebGLSocketName() const;

    /// Throws, and sends nothing, when the message cannot be serialised.
    void Send(const Message& message);
    void ChangeEmail(const std::string& newEmail, const Callback<>& success, const Callback<std::string>& error);
    void Disconnect(const std::string& reason);
    /// Ends the connection, as one that its server dropped, once nothing at all has come for `seconds`: a stalled
    /// server keeps the socket open but stops even its heartbeat. Called every frame.
    void EndIfSilentFor(double seconds);

    /// Calls back with the next message of one type, once.
    void OnNext(std::string type, Callback<Message> callback);

    /// The message that asks the server to pass `message` on to the room's clients.
    static Message RelayRequest(const Message& message);
    /// Logs that a message was dropped for want of a connection.
    static void ReportDroppedSend();

    Event<Message> OnMessage;
    Event<std::string> OnDisconnect;

private:
    class Stream;

    Connection(TcpSocket::Pointer socket, BrowserMessageObject* receiver);
    void Deliver(const Message& message);
    void ReportEnd(const std::string& reason);

    std::shared_ptr<Stream> TheStream;
    Ref<BrowserMessageObject> BrowserReceiver;
    std::vector<std::pair<std::string, Callback<Message>>> Expected;
    std::uint64_t ReceivesSeen = 0;
    double LastHeardAt;
};

}  // namespace vh
