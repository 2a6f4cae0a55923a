/*
 * Sends each droid to its own corner round the player, or round a fixed walk when nobody is in
 * range. The attack runs on a beat of its own, outside the think step.
 */
#include "enemies/input/titanium_droid_ai_presser.h"

#include "core/counters.h"

namespace vh {

namespace {

constexpr float Corner = 3.2f, Close = 2, Hold = 0.1f;
constexpr std::int64_t ThinkPeriod = 10;
/// Without a player the droid walks a square, one side on each of these beats, the first that fits.
constexpr std::int64_t BackBeat = 160, LeftBeat = 120, ForwardBeat = 80, RightBeat = 40;

}  // namespace

Vec3 TitaniumDroidAIPresser::TargetPos(const Ref<Object>& target) const {
    const int i = Require<HiveCounter>()->HiveIndex();
    const Vec3 p = target->Position();
    // Indices 0 to 3 take (+x, -z), (-x, -z), (+x, +z) and (-x, +z). The test for four comes
    // first, so index 11, where 12 divides by both 4 and 3, goes to (-x, +z).
    if ((i + 1) % 4 == 0) return {p.x - Corner, p.y, p.z + Corner};
    if ((i + 1) % 3 != 0) return {i % 2 == 1 ? p.x - Corner : p.x + Corner, p.y, p.z - Corner};
    return {p.x + Corner, p.y, p.z + Corner};
}

void TitaniumDroidAIPresser::OnStep() {
    if (Every(ThinkPeriod)) {
        float distance = 0;
        if (const Ref<Object> player = NearestPlayer(TARGET_MAX_DIST, distance)) {
            const Vec3 corner = TargetPos(player);
            if (Distance(corner, Position()) > Close) {
                PressDirValuesTowardsTarget(corner);
            } else {
                Stop();
            }
        } else if (Every(BackBeat)) {
            Press({0, 1});
        } else if (Every(LeftBeat)) {
            Press({-1, 0});
        } else if (Every(ForwardBeat)) {
            Press({0, -1});
        } else if (Every(RightBeat)) {
            Press({1, 0});
        }
    }
    // Comes after the steering, so on a shared step the Stop here has the last word.
    if (Every(ATTACK_INTERVAL)) {
        PressAndReleaseAttack(Hold);
        Stop();
    }
}

}  // namespace vh
