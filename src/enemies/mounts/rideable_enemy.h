#pragma once

#include <vector>

#include "engine/base/run_local.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerStatsEquips;

/// A mount: an enemy that a player may ride. It sits beside `Enemy` on the mount's root.
class RideableEnemy final : public Component {
public:
    /// Every mount that has started and is not yet destroyed, in the order they started.
    static const std::vector<Ref<RideableEnemy>>& AllRideableEnemies() { return *m_AllRideableEnemies; }
    /// The first mount that the player rides, or none.
    static Ref<RideableEnemy> IsRidingEnemy(const PlayerStatsEquips& player);

    Ref<PlayerStatsEquips> PlayerRidingMe() const { return m_PlayerRidingMe; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<PlayerStatsEquips> m_PlayerRidingMe;

    static inline RunLocal<std::vector<Ref<RideableEnemy>>> m_AllRideableEnemies;
};

}  // namespace vh
