/*
 * Looks up and addresses the players of one room, through a list that Population fills and
 * empties.
 */
#include "localserver/world/room.h"

#include "localserver/world/player.h"

namespace vh::server {

Player* Room::FindPlayer(std::string_view name) const {
    Player* const* found = FindIf(m_Players, [&](const Player* player) { return player->Name == name; });
    return found ? *found : nullptr;
}

// A null `excluded` matches no player, which is how ToAll reaches the whole room.
void Room::ToAllBut(const Player* excluded, const Message& message) const {
    for (const Player* player : m_Players) {
        if (player != excluded) player->Send(message);
    }
}

}  // namespace vh::server
