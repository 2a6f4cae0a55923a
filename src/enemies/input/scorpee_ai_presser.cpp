/*
 * Steers at the nearest player on a slow think beat and, once he is within reach, strikes and
 * stops.
 */
#include "enemies/input/scorpee_ai_presser.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr std::int64_t ThinkPeriod = 10, SpecialPeriod = 50;
constexpr float Hold = 0.1f;
constexpr std::int32_t WanderPhase = 70;

}  // namespace

VH_DESCRIBE(ScorpeeAIPresser, AIPresser, TargetRange, AttackRange)

void ScorpeeAIPresser::OnStep() {
    if (!Every(ThinkPeriod)) return;
    float distance = 0;
    const Ref<Object> player = NearestPlayer(TargetRange, distance);
    if (!player) return Wander(WanderPhase);
    PressDirValuesTowardsTarget(player->Position());
    if (distance >= AttackRange) return;
    // Tested only on think steps, so the period has to be a multiple of ThinkPeriod: 50 is five
    // thinks.
    if (Every(SpecialPeriod)) {
        PressAndReleaseSpecial1(Hold);
    } else {
        PressAndReleaseAttack(Hold);
    }
    Stop();
}

}  // namespace vh
