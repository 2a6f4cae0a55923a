#include "enemies/input/mandrake_ai_presser.h"

#include "core/counters.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr std::int64_t ModePeriod = 120;
constexpr float AnyDistance = 10000;

/// How many turns lie between tick 0 and `tick`, rounding down, so that the turns keep their length across 0.
std::int64_t TurnOf(std::int64_t tick) {
    return tick >= 0 ? tick / ModePeriod : -((-tick + ModePeriod - 1) / ModePeriod);
}

}  // namespace

VH_DESCRIBE(MandrakeAIPresser, AIPresser, AttackMode)

void MandrakeAIPresser::OnStart() {
    AIPresser::OnStart();
    FirstTurnAttacks = AttackMode;
}

void MandrakeAIPresser::OnStep() {
    // The turn follows from the shared tick, not from how many turns this client has seen: a client that made the
    // mandrake later is on the same turn as the one that made it first.
    AttackMode = (TurnOf(Counter->Counter) % 2 == 0) == FirstTurnAttacks;
    if (AttackMode) {
        if (!AttackPressed) DispatchAttackChanged(AttackPressed = true);
        return;
    }
    if (AttackPressed) DispatchAttackChanged(AttackPressed = false);
    float distance = 0;
    if (const Ref<Object> player = NearestPlayer(AnyDistance, distance))
        PressDirValuesTowardsTarget(player->Position());
}

}  // namespace vh
