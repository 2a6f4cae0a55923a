/*
 * Picks a target and steers at it every 20 ticks, while jump, attack and special run on beats of
 * their own. The beats are independent and can meet: at tick 900 all four fall on one step.
 * Batteries are gathered once at the start and filtered again at each choice.
 */
#include "enemies/input/colossal_ai_presser.h"

#include <limits>

#include "world/objects/damageable_object.h"

namespace vh {

namespace {

constexpr std::int64_t WalkSteps = 20, JumpSteps = 300, AttackSteps = 90, Special1Steps = 450;
constexpr float Hold = 0.1f;

}  // namespace

void ColossalAIPresser::OnStart() {
    AIPresser::OnStart();
    Batteries = Object::FindAllOfType<DamageableObject>();
}

Vec3 ColossalAIPresser::NearestBatteryOrTarget() const {
    const Ref<DamageableObject>* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<DamageableObject>& battery : Batteries) {
        // The list isn't refreshed, so an entry may since have gone, broken or been switched off.
        if (!battery || battery->Health() == 0 || !battery->TheObject()->IsActive()) continue;
        const float distance = Distance(battery->Position(), Position());
        if (distance < nearestDistance) {
            nearest = &battery;
            nearestDistance = distance;
        }
    }
    // A usable battery at any distance wins over a player, however close the player stands.
    if (nearest) return (*nearest)->Position();
    float distance = 0;
    const Ref<Object> player = NearestPlayer(std::numeric_limits<float>::infinity(), distance);
    return player ? player->Position() : Position();
}

void ColossalAIPresser::OnStep() {
    if (Every(WalkSteps)) PressDirValuesTowardsTarget(NearestBatteryOrTarget());
    if (Every(JumpSteps)) DispatchJumpPressed();
    if (Every(AttackSteps)) PressAndReleaseAttack(Hold);
    if (Every(Special1Steps)) PressAndReleaseSpecial1(Hold);
}

}  // namespace vh
