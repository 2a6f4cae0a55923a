#include "enemies/mounts/rideable_enemy.h"

#include "player/stats/player_stats_equips.h"

namespace vh {

Ref<RideableEnemy> RideableEnemy::IsRidingEnemy(const PlayerStatsEquips& player) {
    for (const Ref<RideableEnemy>& mount : *m_AllRideableEnemies) {
        if (mount && mount->m_PlayerRidingMe.Pointer() == &player) return mount;
    }
    return nullptr;
}

void RideableEnemy::OnStart() { m_AllRideableEnemies->push_back(this); }

void RideableEnemy::OnDestroy() { std::erase(*m_AllRideableEnemies, Ref<RideableEnemy>(this)); }

}  // namespace vh
