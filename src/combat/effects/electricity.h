#pragma once

#include "engine/base/math.h"

namespace vh {

class EnemyInfo;
class PlayerStatsEquips;

/// The chaining of an electric weapon's hits: from the one struck to others nearby, and through the water that it
/// stands in. Every client draws the chains; the reports come from the clients that they concern.
class Electricity {
public:
    /// How near another must be, in world units, for the chain to reach it.
    static constexpr float CHAINING_DISTANCE = 8;

    /// From an enemy that `player` struck, to the enemies near it and those in its water.
    static void CheckForElectricChain(const PlayerStatsEquips& player, const EnemyInfo& enemy, bool isPrimary,
                                      bool whipTipHit);
    /// From a player that `attacker` struck, to the players near it who may be fought.
    static void CheckForElectricChain(const PlayerStatsEquips& attacker, const PlayerStatsEquips& defender,
                                      bool isPrimary, bool whipTipHit);
    /// Draws a bolt between two points, once its drawing has loaded.
    static void CreateChain(Vec3 startPos, Vec3 endPos);
};

}  // namespace vh
