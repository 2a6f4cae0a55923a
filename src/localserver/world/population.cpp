/*
 * Turns what links send into players and rooms: a link's first message must sign it in, and later
 * ones change its room or go on to the world's handlers. Sign-in and room change share Enter, and
 * sign-out and room change share Leave, so a room is made for its first player and destroyed with
 * its last. `m_Players` owns the players, while rooms hold plain pointers, so Leave must run
 * before a player is destroyed. Arrivals and departures are announced in requests of their own,
 * and requests cannot nest, so these steps must run outside any request.
 */
#include "localserver/world/population.h"

#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr std::string_view JoinType = "*createJoinRoom";
constexpr std::string_view ChangeType = "*changeRoom";

}  // namespace

JoinRequest JoinRequest::From(const Message& message) {
    JoinRequest request;
    // Text that does not parse becomes 0, so one check refuses both an unreadable area and area 0.
    request.Area = Parse<std::uint8_t>(message.GetString(0)).value_or(0);
    Require(request.Area != 0, "there is no such area");

    int index = 1;
    if (message.Type() == JoinType) {
        request.UserName = message.GetString(1);
        request.Password = message.GetString(2);
        // A join's pairs begin at value 4 and a change's at value 1. With "x" at 4, "1.5" at 5 and
        // "|" at 6, the loop stores x = 1.5 and stops at 6.
        index = 4;
    }
    for (; message.GetString(index) != "|"; index += 2) {
        request.Data.Set(message.GetString(index), message.GetString(index + 1));
    }
    // A coordinate that does not parse counts as 0 and does not refuse the request.
    const auto coordinate = [&](const char* key) { return Parse<float>(request.Data.ValueOr(key)).value_or(0); };
    request.Position = {coordinate("x"), coordinate("y"), coordinate("z")};
    return request;
}

Population::Population(World& world) : TheWorld(world) {}

Population::~Population() = default;

Player* Population::FindPlayer(std::string_view name) const {
    const auto* found = FindIf(m_Players, [&](const auto& player) { return player->Name == name; });
    return found ? found->get() : nullptr;
}

Player* Population::PlayerOf(const Link& link) const {
    const auto* found = FindIf(m_Players, [&](const auto& player) { return player->Connection.get() == &link; });
    return found ? found->get() : nullptr;
}

std::vector<Player*> Population::Players() const {
    std::vector<Player*> players;
    for (const auto& player : m_Players) players.push_back(player.get());
    return players;
}

Room* Population::FindRoom(int area) const {
    const auto found = m_Rooms.find(area);
    return found == m_Rooms.end() ? nullptr : found->second.get();
}

std::vector<Room*> Population::Rooms() const {
    std::vector<Room*> rooms;
    for (const auto& [area, room] : m_Rooms) rooms.push_back(room.get());
    return rooms;
}

void Population::Broadcast(const Message& message) const {
    for (const auto& player : m_Players) player->Send(message);
}

void Population::Receive(const std::shared_ptr<Link>& link, const Message& message) {
    Player* player = PlayerOf(*link);
    if (player) Received.Raise(*player, message);
    if (!player) {
        SignIn(link, message);
    } else if (message.Type() == ChangeType) {
        ChangeRoom(*player, message);
    } else {
        TheWorld.Handle(*player, message);
    }
}

void Population::Disconnected(const Link& link) {
    if (Player* player = PlayerOf(link)) SignOut(*player);
}

void Population::SignIn(const std::shared_ptr<Link>& link, const Message& message) {
    JoinRequest request;
    // Reading the message and asking the `Admitting` listeners share one request, so a throw from
    // either undoes its rows and closes the link before a player exists.
    const bool admitted = TheWorld.Transact("a join", [&] {
        Require(message.Type() == JoinType, "the first message must ask for a room");
        request = JoinRequest::From(message);
        Admitting.Raise(request);
    });
    if (!admitted) return link->Close();

    // The latest sign-in under a name wins. The earlier player is signed out in full before the
    // new one is made, which keeps names unique; a later Disconnected for his link finds nobody
    // and does nothing.
    if (Player* earlier = FindPlayer(request.UserName)) {
        earlier->Connection->Close();
        SignOut(*earlier);
    }
    Player& player = *m_Players.emplace_back(std::make_unique<Player>(TheWorld, request.UserName, link));
    Enter(player, request);
    TheWorld.RaiseApart("a sign-in", SignedIn, player);
}

void Population::ChangeRoom(Player& player, const Message& message) {
    JoinRequest request;
    // The protocol has no refusal of a change, and the client would wait for ever.
    if (!TheWorld.Transact("a room change", [&] { request = JoinRequest::From(message); })) {
        return player.Connection->Close();
    }
    // Nothing is left until the new request has been read. A player alone in area 5 who asks for
    // area 5 again closes that room and opens a fresh one, with `RoomOpened` raised anew.
    Leave(player);
    Enter(player, request);
}

void Population::SignOut(Player& player) {
    TheWorld.RaiseApart("a sign-out", SigningOut, player);
    Leave(player);
    // The address is copied into the lambda because the player is destroyed while the list is
    // still being gone through. `player` dangles afterwards.
    std::erase_if(m_Players, [doomed = &player](const auto& other) { return other.get() == doomed; });
}

void Population::Enter(Player& player, const JoinRequest& request) {
    // An area without a room gets an empty slot here, which is what marks the room as opening.
    std::unique_ptr<Room>& room = m_Rooms[request.Area];
    const bool opens = !room;
    if (opens) room = std::make_unique<Room>(TheWorld, request.Area);
    player.m_Room = room.get();
    player.Position = request.Position;
    player.Send("*joinDataConfirm");
    if (opens) TheWorld.RaiseApart("the opening of a room", RoomOpened, *room);

    // Only now does the player count as present, so the listeners of `RoomOpened` saw an empty
    // room and those of `Entered` find him in it.
    room->m_Players.push_back(&player);
    player.Send(player.IsMaster() ? "chosen" : "unchosen");
    TheWorld.RaiseApart("an arrival", Entered, player);
}

void Population::Leave(Player& player) {
    TheWorld.RaiseApart("a departure", Leaving, player);
    Room& room = player.CurrentRoom();
    // Asked before the list changes, because the master is whoever stands first in it.
    const bool wasMaster = player.IsMaster();
    std::erase(room.m_Players, &player);
    player.m_Room = nullptr;

    if (room.Players().empty()) {
        // Destroys the room, so `room` dangles from here. Timers that it owned are dropped when
        // they fall due, since their owner has expired.
        m_Rooms.erase(int{room.Area});
    } else if (wasMaster) {
        // With A, B and C in the room, A's leaving makes B the first and tells him so; B's leaving
        // changes no master and sends nothing.
        room.Master()->Send("chosen");
    }
}

}  // namespace vh::server
