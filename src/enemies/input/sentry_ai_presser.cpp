/*
 * Holds a distance band round the nearest player on one beat and attacks on another, both drawn
 * from the same search.
 */
#include "enemies/input/sentry_ai_presser.h"

#include "core/counters.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float Sight = 3, Slack = 1, Hold = 0.1f;

}  // namespace

VH_DESCRIBE(SentryAIPresser, AIPresser, MovementInterval, AttackDist, AttackInterval)

void SentryAIPresser::OnStep() {
    float distance = 0;
    const Ref<Object> player = NearestPlayer(AttackDist + Sight, distance);
    if (Every(MovementInterval) && player) {
        // With AttackDist 6 it closes in beyond 7, backs off under 6 and stands still between; the
        // slack keeps it from swinging to and fro at one exact distance.
        if (distance > AttackDist + Slack) {
            PressDirValuesTowardsTarget(player->Position());
        } else if (distance < AttackDist) {
            PressDirValuesAwayFromTarget(player->Position());
        } else {
            Stop();
        }
    }
    // The beat is a float, so it is the counter's remainder that decides.
    if (static_cast<float>(*Counter % static_cast<std::int64_t>(AttackInterval)) == 0 && player) {
        PressAndReleaseAttack(Hold);
    }
}

}  // namespace vh
