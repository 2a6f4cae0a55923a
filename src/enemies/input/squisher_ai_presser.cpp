/*
 * Steers, and attacks when close, on one beat, and jumps on a second beat that runs whether or not
 * a player is near.
 */
#include "enemies/input/squisher_ai_presser.h"

#include "core/counters.h"
#include "core/helpers/wall_ground_checker.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float SightDistance = 5, Hold = 0.2f;
constexpr std::int64_t JumpPeriod = 40;

}  // namespace

VH_DESCRIBE(SquisherAIPresser, AIPresser, DirChangeTime, ShouldJump, AttackDistance, AttackRate)

void SquisherAIPresser::OnStart() {
    AIPresser::OnStart();
    ShuffleCounter();
}

void SquisherAIPresser::OnStep() {
    // A DirChangeTime of 120 gives a look round every 30 steps, while Wander gets the full 120.
    if (Every(DirChangeTime / 4)) {
        float distance = 0;
        if (const Ref<Object> player = NearestPlayer(SightDistance, distance)) {
            PressDirValuesTowardsTarget(player->Position());
            const Ref<Collider> body = Get<Collider>();
            // This sits inside the steering beat, so AttackRate can only thin out those steps,
            // never add to them.
            if (distance < AttackDistance && Every(AttackRate) && body && WallGroundChecker::IsOnGround(body)) {
                PressAndReleaseAttack(Hold);
            }
        } else {
            Wander(DirChangeTime);
        }
    }
    if (ShouldJump && Every(JumpPeriod)) DispatchJumpPressed();
}

}  // namespace vh
