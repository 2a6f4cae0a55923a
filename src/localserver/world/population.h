#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/message.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "localserver/world/hook.h"
#include "localserver/world/link.h"

namespace vh::server {

class Player;
class Room;
class World;

/// What a client says when it asks for a room.
struct JoinRequest {
    /// Reads "*createJoinRoom" or "*changeRoom"; refuses a malformed one.
    static JoinRequest From(const Message& message);

    std::uint8_t Area = 0;
    std::string UserName, Password;
    OrderedMap<std::string, std::string> Data;
    Vec3 Position{0};
};

/// Who is signed in and in which room, and the only place where that changes.
class Population {
public:
    explicit Population(World& world);
    ~Population();

    Player* FindPlayer(std::string_view name) const;
    std::vector<Player*> Players() const;
    /// Null while nobody is in that area.
    Room* FindRoom(int area) const;
    std::vector<Room*> Rooms() const;

    /// To every player in every room. Takes a `Message`, or a type and its values.
    template <class... Args>
    void ToEveryone(const Args&... args) const {
        Broadcast(Message(args...));
    }

    void Receive(const std::shared_ptr<Link>& link, const Message& message);
    void Disconnected(const Link& link);

    /// Sees every message of a signed-in player before it is handled, outside any request.
    Hook<const Player&, const Message&> Received;
    /// Part of the first join, before there is a player; a listener that throws turns the client away.
    Hook<const JoinRequest&> Admitting;

    // In the order in which they happen. Every listener is a request of its own.
    /// Nobody is in the room yet.
    Hook<Room&> RoomOpened;
    /// After every join and room change: the place to tell a newcomer what is in the room.
    Hook<Player&> Entered;
    /// After the first `Entered` of a connection, which the return from a cutscene also is.
    Hook<Player&> SignedIn;
    Hook<Player&> SigningOut;
    /// Before every room change and sign-out, while the player is still in the room.
    Hook<Player&> Leaving;

private:
    Player* PlayerOf(const Link& link) const;
    void Broadcast(const Message& message) const;
    void SignIn(const std::shared_ptr<Link>& link, const Message& message);
    void ChangeRoom(Player& player, const Message& message);
    void SignOut(Player& player);
    void Enter(Player& player, const JoinRequest& request);
    void Leave(Player& player);

    World& TheWorld;
    std::map<int, std::unique_ptr<Room>> m_Rooms;
    std::vector<std::unique_ptr<Player>> m_Players;
};

}  // namespace vh::server
