/*
 * Reads from the boss which weapon is in use, then either closes to sword reach or keeps bow
 * distance before it attacks.
 */
#include "enemies/input/xantis_ai_presser.h"

#include "enemies/bosses/xantis.h"

namespace vh {

namespace {

constexpr std::int64_t ThinkSteps = 5;
constexpr float Sight = 1000, SwordReach = 1.1f, BowKeepAway = 3, Hold = 0.1f;

}  // namespace

void XantisAIPresser::OnStart() {
    AIPresser::OnStart();
    Boss = Require<Xantis>();
}

void XantisAIPresser::OnStep() {
    if (!Every(ThinkSteps)) return;
    float distance = 0;
    const Ref<Object> player = NearestPlayer(Sight, distance);
    if (!player) return;
    if (Boss->UsingSword()) {
        // Outside reach the step ends here, so steering and striking never share a think step.
        if (distance >= SwordReach) return PressDirValuesTowardsTarget(player->Position());
        Stop();
        return PressAndReleaseSpecial1(Hold);
    }
    // Backing off takes the place of shooting: under 3 units no arrow is loosed on this step.
    if (distance < BowKeepAway) return PressDirValuesAwayFromTarget(player->Position());
    Stop();
    PressAndReleaseAttack(Hold);
}

}  // namespace vh
