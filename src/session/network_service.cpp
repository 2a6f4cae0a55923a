/*
 * Signing in yields a client, joining a room through that client yields a connection, and what the
 * connection receives goes to this service's handlers and, for the main service, to the shared
 * primary ones too. A message that nobody consumes waits in a shared list, from which Replay
 * serves handlers that come later, until the active scene changes. Work that needs a sign-in or a
 * room is queued until SignedIn or AnnounceRoom runs it. ConnectToArea needs a client, whereas
 * ChangeToArea needs a connection that exists already.
 */
#include "session/network_service.h"

#include "backend/backend.h"
#include "core/version.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "session/disconnected_notice.h"

namespace vh {
namespace {

/// Oldest first. Shared pointers, since a handler that is being offered one may replay and remove messages itself.
RunLocal<std::vector<std::shared_ptr<const Message>>> UnprocessedMessages;

void AddJoinData(TextMap& data, const std::string& key, std::string value) {
    if (!data.Add(key, std::move(value))) throw GameError("The join data already hold the key \"{}\".", key);
}

// The list is emptied before the first action runs, so an action that queues another never grows
// the list being walked.
void RunOnce(std::vector<Callback<>>& actions) {
    for (const Callback<>& action : std::exchange(actions, {})) action();
}

}  // namespace

const std::string& NetworkService::APP_CLIENT_ID() { return Settings().AppClientID; }

void NetworkService::OnCreate() {
    // The first service to be created becomes the primary one, and later ones leave it in place.
    if (!*Primary) *Primary = this;
    Engine::QuittingDispatcher->Add(this, &NetworkService::OnQuit);
}

void NetworkService::OnStart() {
    KeepAcrossScenes();
    Scenes::ActiveChangedDispatcher->Add(this, [] { UnprocessedMessages->clear(); });
}

void NetworkService::OnDestroy() { CloseQuietly(); }

void NetworkService::OnQuit() {
    CloseQuietly();
    if (m_TheClient) m_TheClient->LogOut();
}

void NetworkService::ConnectToBackend(Callback<Ref<Client>> onComplete, const Callback<std::string>& onError,
                                      const std::string& registerEmail, bool registerAccount) {
    const auto signedIn = [this, onComplete = std::move(onComplete)](const std::shared_ptr<Client>& client) {
        SignedIn(client, onComplete);
    };
    const auto enter = registerAccount ? Backend::Register : Backend::SignIn;
    enter(GAME_NAME, APP_CLIENT_ID(), {Name(), Password, registerEmail}, {this, signedIn}, onError);
}

void NetworkService::SignedIn(const std::shared_ptr<Client>& client, const Callback<Ref<Client>>& onComplete) {
    // Stored before the callbacks, so that anything they pass to QueueOnConnectedAction runs at
    // once instead of waiting for another sign-in.
    m_TheClient = client;
    client->Wallet.Refresh();
    onComplete(TheClient());
    RunOnce(ConnectedActions);
    ConnectedToServiceDispatcher.Raise();
    if (IsMainConnection()) PrimaryConnectedToServiceDispatcher->Raise();
}

void NetworkService::ConnectToArea(std::uint32_t area, Callback<> roomJoinComplete,
                                   Callback<BackendException> serverError, TextMap userJoinData) {
    if (!m_TheClient) throw GameError("An area cannot be joined before signing in.");
    AddJoinData(userJoinData, "version", GameVersion);
    AddJoinData(userJoinData, "x", FormatShortest(Position().x));
    AddJoinData(userJoinData, "y", FormatShortest(Position().y));
    AddJoinData(userJoinData, "z", FormatShortest(Position().z));
    const std::string roomID = std::to_string(area);
    const auto joined = [=, this, roomJoinComplete = std::move(roomJoinComplete)](Ref<Connection> connection) {
        Joined(connection, roomID, roomJoinComplete);
    };
    m_TheClient->Multiplayer.CreateJoinRoom(roomID, {}, userJoinData, {this, joined}, std::move(serverError));
}

void NetworkService::Joined(Ref<Connection> connection, const std::string& roomID, const Callback<>& roomJoinComplete) {
    // The old connection is closed only now that the new one exists, so a refused join leaves it
    // alone. This must precede the assignment, or it would close the new connection.
    CloseQuietly();
    TheConnection = connection;
    m_RoomID = roomID;
    connection->OnMessage.Add(this, &NetworkService::Dispatch);
    connection->OnDisconnect.Add(this, &NetworkService::OnForcedDisconnect);
    roomJoinComplete();
    AnnounceRoom();
}

void NetworkService::ChangeToArea(std::uint32_t area, Callback<> changeComplete, const TextMap& joinParams) {
    TextMap joinData{{"version", GameVersion}};
    for (const auto& [key, value] : joinParams) AddJoinData(joinData, key, value);
    const std::string roomID = std::to_string(area);
    const auto changed = [=, this, changeComplete = std::move(changeComplete)] {
        m_RoomID = roomID;
        // Queued actions and the event come before the caller's callback here, while Joined calls
        // its callback first.
        AnnounceRoom();
        changeComplete();
    };
    // The connection object stays the same, so the handlers that Joined attached go on serving the
    // new room.
    Multiplayer::ChangeRoom(RequireConnection(), roomID, {}, joinData, {this, changed});
}

void NetworkService::AnnounceRoom() {
    RunOnce(RoomActions);
    ConnectedToRoomDispatcher.Raise();
}

void NetworkService::GracefullyDisconnect() {
    // Called for its check alone: with no connection it throws, and no event is raised.
    RequireConnection();
    CloseQuietly();
    DisconnectedDispatcher.Raise();
}

void NetworkService::CloseQuietly() {
    if (!TheConnection) return;
    // Detached first, so that a chosen disconnect cannot reach OnForcedDisconnect, which destroys
    // this object.
    TheConnection->OnDisconnect.Remove(this);
    TheConnection->Disconnect("");
}

void NetworkService::OnForcedDisconnect(const std::string& reason) {
    // Listeners hear of the loss while the service still exists, the forced event before the
    // general one.
    ForcefullyDisconnectedDispatcher.Raise();
    DisconnectedDispatcher.Raise();
    DestroyObject();
    DisconnectedNotice::Show(reason);
}

// Tests only that a connection was set; IsConnected also asks whether it is open.
Connection& NetworkService::RequireConnection() const {
    if (!TheConnection) throw GameError("No room has been joined.");
    return *TheConnection;
}

void NetworkService::ChangeEmail(const std::string& newEmail, const Callback<>& success,
                                 const Callback<std::string>& error) {
    RequireConnection().ChangeEmail(newEmail, success, error);
}

void NetworkService::Send(const Message& message) {
    if (!IsConnected()) return Connection::ReportDroppedSend();
    TheConnection->Send(message);
    SentDispatcher.Raise(message);
}

// SentDispatcher therefore sees the relay request, not the message inside it.
void NetworkService::BounceToClients(const Message& message) { Send(Connection::RelayRequest(message)); }

void NetworkService::QueueMessage(const Message& message) {
    QueueOnRoomAction({this, [this, message] { Send(message); }});
}

void NetworkService::QueueOnRoomAction(Callback<> action) {
    IsConnected() ? action() : RoomActions.push_back(std::move(action));
}

void NetworkService::QueueOnConnectedAction(Callback<> action) {
    m_TheClient ? action() : ConnectedActions.push_back(std::move(action));
}

void NetworkService::Dispatch(const Message& message) {
    bool consumed = NewMessageDispatcher.Dispatch(message);
    // The compound assignment does not short-circuit, so the primary handlers get the message even
    // when one of this service's own consumed it.
    if (IsMainConnection()) consumed |= NewPrimaryServiceMessageDispatcher->Dispatch(message);
    if (consumed) return;
    auto& waiting = *UnprocessedMessages;
    // With 1000 waiting, the next message pushes out the oldest and the count stays at 1000.
    if (waiting.size() >= MostUnprocessedMessages) waiting.erase(waiting.begin());
    waiting.push_back(std::make_shared<const Message>(message));
}

void NetworkService::Replay(Ref<Owner> owner, const MessageHandlers::Handler& handler) {
    auto& waiting = *UnprocessedMessages;
    // A handler may shrink the list itself, so the index is clamped after each step. If it empties
    // the list while next is 4, next becomes 0 and the loop ends.
    for (std::size_t next = waiting.size(); next-- > 0; next = std::min(next, waiting.size())) {
        const std::shared_ptr<const Message> message = waiting[next];
        // Erases by pointer, not by index, so the right message goes even if others have moved,
        // and nothing happens if it is gone already. A handler that throws counts as having taken
        // it.
        if (MessageHandlers::Offer(owner, handler, *message)) std::erase(waiting, message);
    }
}

}  // namespace vh
