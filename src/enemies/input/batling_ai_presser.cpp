/*
 * Thinks every 45 ticks: with no living player within 9 units it wanders, otherwise it steers at
 * the player and strikes below 4 units.
 */
#include "enemies/input/batling_ai_presser.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float SightDistance = 9, StrikeDistance = 4, Hold = 0.1f;

}  // namespace

void BatlingAIPresser::OnStep() {
    if (!Every(TARGET_UPDATE_TIME)) return;
    float distance = 0;
    const Ref<Object> player = NearestPlayer(SightDistance, distance);
    if (!player) return Wander(DIR_CHANGE_TIME);
    PressDirValuesTowardsTarget(player->Position());
    if (distance < StrikeDistance) {
        PressAndReleaseAttack(Hold);
        // Replaces the direction pressed above, so the strike comes without walking on.
        Stop();
    }
}

}  // namespace vh
