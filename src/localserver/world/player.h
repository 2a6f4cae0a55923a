#pragma once

#include "engine/base/math.h"
#include "localserver/records/character.h"
#include "localserver/records/inventory.h"
#include "localserver/records/skill_set.h"
#include "localserver/world/link.h"
#include "localserver/world/room.h"
#include "localserver/world/world.h"

namespace vh::server {

/// A signed-in client, from its first join to the end of its connection. It is always in a room.
/// To remember another player beyond the current request, keep the name.
class Player : public Scope {
public:
    Player(World& world, std::string name, std::shared_ptr<Link> link)
        : Scope(world), Name(std::move(name)), Connection(std::move(link)) {}

    Room& CurrentRoom() const { return *m_Room; }
    bool IsMaster() const { return m_Room->Master() == this; }

    /// The row of a table that is keyed by user name.
    template <class RecordType>
    RecordType Own() const {
        return TheWorld.Rows.Get<RecordType>(Name);
    }
    Character Sheet() const { return Own<Character>(); }
    SkillSet Skills() const { return Own<SkillSet>(); }
    Inventory Items() const { return {TheWorld.Rows, Name}; }

    /// Each takes a `Message`, or a type and its values. Nothing goes out before the request has been saved.
    template <class... Args>
    void Send(const Args&... args) const {
        TheWorld.Post(Connection, Message(args...));
    }
    template <class... Args>
    void ToOthers(const Args&... args) const {
        m_Room->ToAllBut(this, Message(args...));
    }
    template <class... Args>
    void ToAll(const Args&... args) const {
        m_Room->ToAll(args...);
    }

    const std::string Name;
    const std::shared_ptr<Link> Connection;
    /// As last reported.
    Vec3 Position{0};

private:
    friend class Population;
    Room* m_Room = nullptr;
};

}  // namespace vh::server
