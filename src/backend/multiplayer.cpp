/*
 * Joins and changes rooms by sending a request message and waiting for the server's answer.
 * CreateJoinRoom fills a JoinRequest, which gets its connection either from a TCP socket or, in a
 * browser, through the page. Both ways lead to Start, which registers the handlers for the
 * possible answers and then sends. Succeed and Fail share one flag, so that the first answer is
 * the one that counts. ChangeRoom needs no such request, because it works on a connection that
 * exists already.
 */
#include "backend/multiplayer.h"

#include <utility>

#include "backend/browser_message_object.h"
#include "backend/client.h"
#include "backend/settings.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/net/page_socket.h"
#include "engine/platform/system_info.h"

namespace vh {
namespace {

// Stands alone between the two groups of pairs in a request, which is why no key or value may
// contain it.
constexpr std::string_view Separator = "|";
constexpr const char* Confirmation = "*joinDataConfirm";

void AddPairs(Message& message, const TextMap& pairs, const char* refusal) {
    for (const auto& [key, value] : pairs) {
        if (Contains(key, Separator) || Contains(value, Separator)) throw GameError(refusal);
        message.Add(key, value);
    }
}

Message WithData(Message message, const TextMap& roomData, const TextMap& joinData) {
    // The join data goes first, although it is the last parameter. Join data a=1 and room data b=2
    // are appended as "a", "1", "|", "b", "2".
    AddPairs(message, joinData, "joinData contains a reserved symbol.");
    message.Add(Separator);
    AddPairs(message, roomData, "roomData contains a reserved symbol.");
    return message;
}

/// A join from the connect to its one answer. The callbacks that wait for that answer keep it alive.
struct JoinRequest : std::enable_shared_from_this<JoinRequest> {
    void Begin(const TcpSocket::Pointer& socket) {
        // Calls Error directly because Fail uses Room, which is not set before Start.
        if (!socket) return Error(CouldNotConnectToServerException());
        Start(Connection::Over(socket));
    }

    /// In a browser the page connects, and tells a receiving object of its own.
    void BeginThroughPage();

    void Start(Ref<Connection> room) {
        Room = room;
        const auto self = shared_from_this();
        // The handlers are in place before the request is sent, so an answer cannot come before
        // there is something to receive it.
        Room->OnNext(Confirmation, {Room.Pointer(), [self] { self->Succeed(); }});
        Room->OnNext("*roomExists", {Room.Pointer(), [self] { self->Fail(RoomAlreadyExistsException()); }});
        Room->OnDisconnect.Add(Room.Pointer(), [self] { self->Fail(BackendException("Couldn't join room.")); });
        try {
            // Head is moved from, so a request can be started once. WithData throws inside this
            // try when a pair contains the separator.
            Room->Send(WithData(std::move(Head), RoomData, JoinData));
        } catch (const GameError& error) {
            Log::Info("{}", error.what());
            // Fail is not called here, so the caller's error depends on the OnDisconnect handler
            // added above.
            Room->Disconnect("");
        }
    }

    void Succeed() {
        if (std::exchange(IsAnswered, true)) return;
        // If the owner of Success has ended, nobody would take the connection over, so it is
        // closed.
        Success.IsWanted() ? Success(Room) : Room->Disconnect("");
    }

    /// The caller never gets this connection, so nobody else could end it.
    void Fail(const BackendException& error) {
        // The flag is set before Disconnect, so if that call raises OnDisconnect, the nested Fail
        // returns here and the error is reported once. The flag also silences a disconnect that
        // comes long after a successful join.
        if (std::exchange(IsAnswered, true)) return;
        Room->Disconnect("");
        Error(error);
    }

    Message Head{"*createJoinRoom"};
    TextMap RoomData, JoinData;
    Callback<Ref<Connection>> Success;
    Callback<BackendException> Error;
    Ref<Connection> Room;
    bool IsAnswered = false;
};

/// Named as the page's script knows them; they are few and small, so they stay for the run.
struct BrowserReceivers {
    // Held by pointer because the handlers keep references to the receivers, which must stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<BrowserMessageObject>> All;
};
RunLocal<BrowserReceivers> Receivers;
constexpr std::string_view ReceiverPrefix = "WebSocketReceiver";

void JoinRequest::BeginThroughPage() {
    // Numbering starts at 1 and follows the size of the list, so names stay distinct as long as no
    // receiver is removed.
    auto& receiver = *Receivers->All.emplace_back(
        std::make_unique<BrowserMessageObject>(fmt::format("{}{}", ReceiverPrefix, Receivers->All.size() + 1)));
    // Registered before the socket is opened, since the page finds the receiver by this name.
    PageEntries::Add(receiver.Name, [&receiver](std::string_view entry, std::string_view text) {
        if (entry == "JS_OnConnect") return receiver.JS_OnConnect();
        if (entry == "JS_OnError") return receiver.JS_OnError();
        if (entry == "JS_OnDisconnect") return receiver.JS_OnDisconnect();
        if (entry == "JS_OnMessage") return receiver.JS_OnMessage(text);
        throw GameError("The page called an unknown entry point, \"{}\".", entry);
    });
    // Browsers refuse an unencrypted WebSocket from a page loaded over https, so the scheme
    // follows the page.
    const bool secure = SystemInfo::Facts().PageAddress.starts_with("https:");
    const std::string url =
        fmt::format("{}://{}:{}/", secure ? "wss" : "ws", Settings().RoomHost(), Settings().RoomPort);
    const TcpSocket::Pointer socket = PageSocket::Open(url, receiver.Name);
    const auto self = shared_from_this();
    // Before the page has connected, an error or a close means that it could not.
    const auto refuse = [self, &receiver] {
        receiver.OnConnectedDispatcher.Clear();
        receiver.OnErrorDispatcher.Clear();
        receiver.OnDisconnectDispatcher.Remove(&receiver);
        if (!self->Room) self->Error(CouldNotConnectToServerException());
    };
    receiver.OnConnectedDispatcher.Add(&receiver, [self, socket, &receiver] {
        // From here on, errors and closes concern the Connection, so the handlers of the
        // connecting phase go. They go before Connection::Over gets the receiver, so that nothing
        // it may register is wiped.
        receiver.OnConnectedDispatcher.Clear();
        receiver.OnErrorDispatcher.Clear();
        receiver.OnDisconnectDispatcher.Remove(&receiver);
        self->Start(Connection::Over(receiver, socket));
    });
    receiver.OnErrorDispatcher.Add(&receiver, refuse);
    receiver.OnDisconnectDispatcher.Add(&receiver, refuse);
}

}  // namespace

std::string Multiplayer::ServerEnvBaseURL() { return Settings().WebURL(); }

WebLoadOperationRooms Multiplayer::ListRooms() {
    return WebLoadOperationRooms::GetURL(ServerEnvBaseURL() + "/RoomData");
}

void Multiplayer::CreateJoinRoom(const std::string& roomID, const TextMap& roomData, const TextMap& joinData,
                                 Callback<Ref<Connection>> success, Callback<BackendException> error) const {
    // Must be owned by a shared_ptr, because Start and BeginThroughPage call shared_from_this.
    const auto request = std::make_shared<JoinRequest>();
    // These values are positional and come before the pairs that WithData appends.
    request->Head.Add(roomID, UsedClient.ConnectUserId, UsedClient.Password, "");
    request->RoomData = roomData;
    request->JoinData = joinData;
    request->Success = std::move(success);
    request->Error = std::move(error);
    // Scripts in a browser cannot open plain TCP sockets.
    if (SystemInfo::Facts().IsBrowser) return request->BeginThroughPage();
    TcpSocket::Connect(Settings().RoomHost(), Settings().RoomPort,
                       {TheRun(), [request](const TcpSocket::Pointer& socket) { request->Begin(socket); }});
}

void Multiplayer::ChangeRoom(Connection& connection, const std::string& roomID, const TextMap& roomData,
                             const TextMap& joinData, Callback<> success) {
    // Sending comes first, so if a pair is refused, the exception leaves no handler waiting for a
    // confirmation.
    connection.Send(WithData(Message("*changeRoom", roomID), roomData, joinData));
    connection.OnNext(Confirmation, {&connection, std::move(success)});
}

}  // namespace vh
