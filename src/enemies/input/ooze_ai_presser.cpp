/*
 * Thinks every 22 ticks: it steers at an ooze horror if there is one, else at a living player
 * within 6 units, else wanders.
 */
#include "enemies/input/ooze_ai_presser.h"

#include "enemies/enemy_info.h"

namespace vh {

namespace {

constexpr std::int64_t ThinkPeriod = 22;
constexpr float PlayerSight = 6;
constexpr std::int32_t WanderPhase = 90;

}  // namespace

void OozeAIPresser::OnStart() {
    AIPresser::OnStart();
    ShuffleCounter();
}

void OozeAIPresser::OnStep() {
    if (!Every(ThinkPeriod)) return;
    for (const Ref<Object>& enemy : Object::FindAllWithTag("Enemy")) {
        const Ref<EnemyInfo> info = enemy->Get<EnemyInfo>();
        // EnemyType is in lower case, so this name must be too. The first match is taken at any
        // distance, not the nearest.
        if (info && info->EnemyType() == "ooze horror") return PressDirValuesTowardsTarget(enemy->Position());
    }
    float distance = 0;
    if (const Ref<Object> player = NearestPlayer(PlayerSight, distance))
        return PressDirValuesTowardsTarget(player->Position());
    Wander(WanderPhase);
}

}  // namespace vh
