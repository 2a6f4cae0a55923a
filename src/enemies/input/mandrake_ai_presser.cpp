#include "enemies/input/mandrake_ai_presser.h"

#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr std::int64_t ModePeriod = 120;
constexpr float AnyDistance = 10000;

}  // namespace

VH_DESCRIBE(MandrakeAIPresser, AIPresser, AttackMode)

void MandrakeAIPresser::OnStep() {
    if (Every(ModePeriod)) AttackMode = !AttackMode;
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
