/*
 * Presses at most one button a step, chosen by the tick counter alone.
 */
#include "enemies/input/lumbercore_ai_presser.h"

namespace vh {

namespace {

constexpr std::int64_t SpecialPeriod = 500, AttackPeriod = 250, SecondSpecialPeriod = 125;
constexpr float Hold = 0.1f;

}  // namespace

void LumbercoreAIPresser::OnStep() {
    // The longest period is tested first because multiples of 500 are also multiples of 250 and
    // 125.
    if (Every(SpecialPeriod)) {
        PressAndReleaseSpecial1(Hold);
    } else if (Every(AttackPeriod)) {
        PressAndReleaseAttack(Hold);
    } else if (Every(SecondSpecialPeriod)) {
        PressAndReleaseSpecial2(Hold);
    }
}

}  // namespace vh
