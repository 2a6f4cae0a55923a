#pragma once

#include <cstdint>
#include <vector>

#include "backend/message.h"
#include "localserver/world/scope.h"

namespace vh::server {

class Player;

/// One area with the players in it. It opens for its first player and closes, forgetting all, after its last.
class Room : public Scope {
public:
    Room(World& world, std::uint8_t area) : Scope(world), Area(area) {}

    /// In the order of their arrival.
    const std::vector<Player*>& Players() const { return m_Players; }
    Player* FindPlayer(std::string_view name) const;
    /// The client that reports where loose objects are: the one that has been here longest.
    Player* Master() const { return m_Players.empty() ? nullptr : m_Players.front(); }

    /// Takes a `Message`, or a type and its values.
    template <class... Args>
    void ToAll(const Args&... args) const {
        ToAllBut(nullptr, Message(args...));
    }
    void ToAllBut(const Player* excluded, const Message& message) const;

    const std::uint8_t Area;

private:
    friend class Population;
    std::vector<Player*> m_Players;
};

}  // namespace vh::server
