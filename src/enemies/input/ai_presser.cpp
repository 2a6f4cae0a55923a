/*
 * Gives derived pressers the means to turn decisions into movement values and timed button
 * presses. A derived step asks Every whether to think, looks for a target with NearestPlayer, then
 * steers, wanders or presses. Every, Wander and ShuffleCounter share one counter, so a reset in
 * Wander also shifts the beat of Every, and OnStart must have taken the counter before they run.
 */
#include "enemies/input/ai_presser.h"

#include "core/counters.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "player/input/misc_helpers.h"

namespace vh {

namespace {

constexpr int ShuffledCounterLimit = 100;

// Gives no 0: equal coordinates yield -1.
float Towards(float target, float own) { return target > own ? 1.0f : -1.0f; }

}  // namespace

VH_DESCRIBE(AIPresser, InputPresser, ReleaseAttack, ReleaseSpecial1, ReleaseSpecial2, ReleaseSpecial3)

void AIPresser::OnStart() { Counter = Require<BasicCounter>(); }

void AIPresser::PressDirValuesTowardsTarget(Vec3 target) {
    SetMovementValue({Towards(target.x, Position().x), Towards(target.z, Position().z)});
}

void AIPresser::PressDirValuesAwayFromTarget(Vec3 target) {
    // The arguments are swapped rather than the result negated, so equal coordinates give -1 here
    // too.
    SetMovementValue({Towards(Position().x, target.x), Towards(Position().z, target.z)});
}

void AIPresser::PressAndReleaseAttack(float holdTime) {
    DispatchAttackChanged(true);
    // The release is scheduled, so the button is still down when this returns.
    After(holdTime, &AIPresser::ReleaseAttack);
}

void AIPresser::PressAndReleaseSpecial1(float holdTime) {
    DispatchSpecial1Changed(true);
    After(holdTime, &AIPresser::ReleaseSpecial1);
}

void AIPresser::PressAndReleaseSpecial2(float holdTime) {
    DispatchSpecial2Changed(true);
    After(holdTime, &AIPresser::ReleaseSpecial2);
}

void AIPresser::PressAndReleaseSpecial3(float holdTime) {
    DispatchSpecial3Changed(true);
    After(holdTime, &AIPresser::ReleaseSpecial3);
}

void AIPresser::ReleaseAttack() { DispatchAttackChanged(false); }
void AIPresser::ReleaseSpecial1() { DispatchSpecial1Changed(false); }
void AIPresser::ReleaseSpecial2() { DispatchSpecial2Changed(false); }
void AIPresser::ReleaseSpecial3() { DispatchSpecial3Changed(false); }

bool AIPresser::Every(std::int64_t period) const { return Counter->IsMultipleOf(period); }

Ref<Object> AIPresser::NearestPlayer(float maxDistance, float& distance) const {
    return MiscHelpers::FindNearestAlivePlayer(Position(), maxDistance, distance);
}

// Sets a direction only when called, so the caller's think period decides how sharp the corners
// are. With a length of 60, counts 1 to 60 go right, 61 to 120 back, 121 to 180 left and 181 to
// 240 forward; from 241 the counter goes back to 0, and at 0 the movement stays as it was.
void AIPresser::Wander(std::int32_t phaseLength) {
    const std::int32_t c = Counter->Counter, length = phaseLength;
    if (c > 4 * length) {
        Counter->Counter = 0;
    } else if (c > 3 * length) {
        SetMovementValue({0, 1});
    } else if (c > 2 * length) {
        SetMovementValue({-1, 0});
    } else if (c > length) {
        SetMovementValue({0, -1});
    } else if (c > 0) {
        SetMovementValue({1, 0});
    }
}

void AIPresser::ShuffleCounter() {
    Counter->Counter = static_cast<std::int16_t>(Random::Integer(0, ShuffledCounterLimit));
}

}  // namespace vh
