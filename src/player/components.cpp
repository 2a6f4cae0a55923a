#include "engine/scene/component.h"
#include "player/looks/copy_player_cosmetics.h"
#include "player/looks/player_front_back_controller.h"
#include "player/looks/sitting_npc.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<PlayerHeadCosmetics>();
    registry.Add<PlayerCosmetics>();
    registry.Add<PlayerStatsEquips>();
    registry.Add<PlayerFrontBackController>();
    registry.Add<PlayerSpecialSkills>();
    registry.Add<CopyPlayerCosmetics>();
    registry.Add<SittingNPC>();
}

}  // namespace vh
