#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/client.h"
#include "engine/scene/component.h"
#include "session/message_handlers.h"

namespace vh {

/// The local player's link to the servers: it signs in under its object's name, joins the rooms of areas, sends, and
/// hands received messages to their handlers. docs/backend.md shows it in use.
class NetworkService final : public Component {
public:
    static constexpr const char* GAME_NAME = "Vorunhale";
    /// The identity service's name for this client, a deployment setting.
    static const std::string& APP_CLIENT_ID();

    /// The local player's service; empty before there is one, and once it is lost.
    static Ref<NetworkService> PrimaryService() { return *Primary; }
    static bool IsPrimaryConnected() { return *Primary && (*Primary)->IsConnected(); }

    bool IsMainConnection() const { return Primary->Pointer() == this; }
    /// Takes a connection that is in the room of `area` already, as a join does; for a room's traffic that is played
    /// back rather than reached by signing in.
    void EnterRoomOver(Ref<Connection> connection, std::uint32_t area) { Joined(connection, std::to_string(area), {}); }
    bool IsConnected() const { return TheConnection && TheConnection->Connected(); }
    /// Empty until signed in.
    Ref<Client> TheClient() const { return m_TheClient.get(); }
    /// The number of the area joined last, in decimal.
    const std::string& RoomID() const { return m_RoomID; }

    void ConnectToBackend(Callback<Ref<Client>> onComplete, const Callback<std::string>& onError,
                          const std::string& registerEmail = {}, bool registerAccount = false);
    /// Joins over a new connection. Adds "version", "x", "y" and "z" to the join data, and throws if they are there.
    void ConnectToArea(std::uint32_t area, Callback<> roomJoinComplete, Callback<BackendException> serverError,
                       TextMap userJoinData = {});
    /// Moves the present connection. Puts "version" before `joinParams`.
    void ChangeToArea(std::uint32_t area, Callback<> changeComplete, const TextMap& joinParams = {});
    /// Leaves the room but keeps the player, the interface and the scene.
    void GracefullyDisconnect();
    void ChangeEmail(const std::string& newEmail, const Callback<>& success, const Callback<std::string>& error);

    /// With no room connection the message is dropped, and an error logged.
    void Send(const Message& message);
    template <MessageValue... Values>
    void Send(std::string_view type, const Values&... values) {
        Send(Message(type, values...));
    }
    /// Has the server pass a message on to the room's other clients.
    void BounceToClients(const Message& message);
    template <MessageValue... Values>
    void BounceToClients(std::string_view type, const Values&... values) {
        BounceToClients(Message(type, values...));
    }
    /// Sends now if in a room, else after the next join.
    void QueueMessage(const Message& message);
    template <MessageValue... Values>
    void QueueMessage(std::string_view type, const Values&... values) {
        QueueMessage(Message(type, values...));
    }

    /// Calls now if in a room, else once after the next join.
    void QueueOnRoomAction(Callback<> action);
    /// Calls now if signed in, else once after the next sign-in.
    void QueueOnConnectedAction(Callback<> action);

    /// Messages that nobody consumed are kept for those that come later, but only so many, the newest, since a room
    /// may go on sending what nobody in a scene reads for as long as the player stays there.
    static constexpr std::size_t MostUnprocessedMessages = 1000;

    /// Offers the messages of this scene that nobody consumed, newest first, and forgets those that `handler` takes.
    template <class Self, class Function>
    static void CallUnprocessed(Self* owner, Function handler) {
        Replay(owner, MessageHandlers::Bind(owner, handler));
    }

    /// Treats a message as received from the room.
    void Dispatch(const Message& message);

    std::string Password;

    MessageHandlers NewMessageDispatcher;
    Event<> ConnectedToServiceDispatcher;
    /// After every join and room change.
    Event<> ConnectedToRoomDispatcher;
    Event<> ForcefullyDisconnectedDispatcher;
    /// On every end of the room connection, forced or not.
    Event<> DisconnectedDispatcher;
    /// With every message that is handed to the connection.
    Event<Message> SentDispatcher;

    /// For whoever may exist before the local player does.
    static inline RunLocal<MessageHandlers> NewPrimaryServiceMessageDispatcher;
    static inline RunLocal<Event<>> PrimaryConnectedToServiceDispatcher;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit();

    void SignedIn(const std::shared_ptr<Client>& client, const Callback<Ref<Client>>& onComplete);
    void Joined(Ref<Connection> connection, const std::string& roomID, const Callback<>& roomJoinComplete);
    void AnnounceRoom();
    void OnForcedDisconnect(const std::string& reason);
    void CloseQuietly();
    Connection& RequireConnection() const;
    static void Replay(Ref<Owner> owner, const MessageHandlers::Handler& handler);

    static inline RunLocal<Ref<NetworkService>> Primary;

    std::shared_ptr<Client> m_TheClient;
    Ref<Connection> TheConnection;
    std::string m_RoomID;
    std::vector<Callback<>> RoomActions, ConnectedActions;
};

}  // namespace vh
