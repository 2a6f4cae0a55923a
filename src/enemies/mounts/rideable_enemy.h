#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

namespace vh {

class BasicWalkMover;
class InputPresser;
class Message;
class PlayerStatsEquips;

/// A mount: an enemy that a player may ride. It sits beside `Enemy` on the mount's root. The room server decides who
/// rides; while someone does, the mount's mover reads the rider's buttons and the rider sits on it.
class RideableEnemy final : public Component {
public:
    /// Every mount that has started and is not yet destroyed, in the order they started.
    static const std::vector<Ref<RideableEnemy>>& AllRideableEnemies() { return *m_AllRideableEnemies; }
    /// The first mount that the player rides, or none.
    static Ref<RideableEnemy> IsRidingEnemy(const PlayerStatsEquips& player);

    void Describe(Members& members) override;

    Ref<PlayerStatsEquips> PlayerRidingMe() const { return m_PlayerRidingMe; }
    /// Puts the rider back on foot, a little nearer the viewer, and gives the mount its own presser again.
    void UnMountPlayer();
    bool OnServerMessage(const Message& message);

    /// Where the rider sits.
    Ref<Object> RidePosition;
    /// The greatest distance from which the local player may ask to ride.
    float RideDistance = 2;
    /// With the rider and true on mounting, with none and false on dismounting.
    Event<Ref<PlayerStatsEquips>, bool> PlayerMountChangedDispatcher;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool IsForMe(const Message& message) const;
    void OnLocalInteract(bool pressed);
    void Mount(Ref<PlayerStatsEquips> player);
    /// Moves the mount out of the portal that the rider has just come through, so that it does not carry him back.
    void StepAwayFromPortal(const PlayerStatsEquips& player);
    Routine Riding();
    /// Frees the mount and its rider, once for each mounting.
    void Release();

    Ref<BasicWalkMover> TheMover;
    Ref<InputPresser> LocalPresser;
    Ref<PlayerStatsEquips> m_PlayerRidingMe;
    Task RidingRoutine;
    bool Mounted = false;

    static inline RunLocal<std::vector<Ref<RideableEnemy>>> m_AllRideableEnemies;
};

}  // namespace vh
