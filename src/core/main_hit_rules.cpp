// Which hits of a player count. The rules look at the players' sheets and social data, which sit higher up.
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

bool Main::WillPVPHit(const PlayerOtherData& attacker, const PlayerOtherData& defender) {
    if (!AllStats::IsCurrentAreaPVP() || &attacker == &defender) return false;
    const Ref<PlayerStatsEquips> sheet = defender.Get<PlayerStatsEquips>();
    if (!sheet || sheet->Health() <= 0) return false;
    return defender.Guild().empty() || defender.Guild() != attacker.Guild();
}

bool Main::ShouldHitObject(const PlayerOtherData& attacker, const Node& defender) {
    if (defender.HasTag("Enemy")) return true;
    if (!defender.HasTag("Player")) return false;
    const Ref<PlayerOtherData> data = defender.Get<PlayerOtherData>();
    return data && WillPVPHit(attacker, *data);
}

}  // namespace vh
