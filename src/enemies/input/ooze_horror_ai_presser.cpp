/*
 * Checks game time on each frame and taps attack once more than 1.5 seconds have passed since the
 * last.
 */
#include "enemies/input/ooze_horror_ai_presser.h"

#include "engine/base/time.h"

namespace vh {

void OozeHorrorAIPresser::OnFrame() {
    constexpr double AttackSeconds = 1.5;
    if (Time::Now() - LastAttackTime <= AttackSeconds) return;
    LastAttackTime = Time::Now();
    PressAndReleaseAttack(0.1f);
}

}  // namespace vh
