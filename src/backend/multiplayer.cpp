#include "backend/multiplayer.h"

#include "backend/client.h"
#include "backend/settings.h"
#include "engine/base/text.h"

namespace vh {
namespace {

constexpr std::string_view Separator = "|";
constexpr const char* Confirmation = "*joinDataConfirm";

void AddPairs(Message& message, const TextMap& pairs, const char* refusal) {
    for (const auto& [key, value] : pairs) {
        if (Contains(key, Separator) || Contains(value, Separator)) throw GameError(refusal);
        message.Add(key, value);
    }
}

Message WithData(Message message, const TextMap& roomData, const TextMap& joinData) {
    AddPairs(message, joinData, "joinData contains a reserved symbol.");
    message.Add(Separator);
    AddPairs(message, roomData, "roomData contains a reserved symbol.");
    return message;
}

/// A join from the connect to its one answer. The callbacks that wait for that answer keep it alive.
struct JoinRequest : std::enable_shared_from_this<JoinRequest> {
    void Begin(const TcpSocket::Pointer& socket) {
        if (!socket) return Error(CouldNotConnectToServerException());
        Room = Connection::Over(socket);
        const auto self = shared_from_this();
        Room->OnNext(Confirmation, {Room.Pointer(), [self] { self->Succeed(); }});
        Room->OnNext("*roomExists", {Room.Pointer(), [self] { self->Fail(RoomAlreadyExistsException()); }});
        Room->OnDisconnect.Add(Room.Pointer(), [self] { self->Fail(BackendException("Couldn't join room.")); });
        try {
            Room->Send(WithData(std::move(Head), RoomData, JoinData));
        } catch (const GameError& error) {
            Log::Info("{}", error.what());
            Room->Disconnect("");
        }
    }

    void Succeed() {
        if (std::exchange(IsAnswered, true)) return;
        Success.IsWanted() ? Success(Room) : Room->Disconnect("");
    }

    /// The caller never gets this connection, so nobody else could end it.
    void Fail(const BackendException& error) {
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

}  // namespace

std::string Multiplayer::ServerEnvBaseURL() { return Settings().WebURL(); }

WebLoadOperationRooms Multiplayer::ListRooms() {
    return WebLoadOperationRooms::GetURL(ServerEnvBaseURL() + "/RoomData");
}

void Multiplayer::CreateJoinRoom(const std::string& roomID, const TextMap& roomData, const TextMap& joinData,
                                 Callback<Ref<Connection>> success, Callback<BackendException> error) const {
    const auto request = std::make_shared<JoinRequest>();
    request->Head.Add(roomID, UsedClient.ConnectUserId, UsedClient.Password, "");
    request->RoomData = roomData;
    request->JoinData = joinData;
    request->Success = std::move(success);
    request->Error = std::move(error);
    TcpSocket::Connect(Settings().RoomHost(), Settings().RoomPort,
                       {TheRun(), [request](const TcpSocket::Pointer& socket) { request->Begin(socket); }});
}

void Multiplayer::ChangeRoom(Connection& connection, const std::string& roomID, const TextMap& roomData,
                             const TextMap& joinData, Callback<> success) {
    connection.Send(WithData(Message("*changeRoom", roomID), roomData, joinData));
    connection.OnNext(Confirmation, {&connection, success});
}

}  // namespace vh
