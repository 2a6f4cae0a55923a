/*
 * Each think settles on one target, food first if that is enabled and then a living player. It
 * steers there, jumps if the target sits higher, and once close presses attack for a player or the
 * first special for an item.
 */
#include "enemies/input/logon_ai_presser.h"

#include "core/items/item_stat.h"
#include "core/items/other_items.h"
#include "core/stats/all_stats.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "world/drops/item_drop.h"

namespace vh {

namespace {

constexpr float Hold = 0.1f;
constexpr float JumpHeight = 0.02f;
constexpr std::int32_t WanderPhase = 80;

}  // namespace

VH_DESCRIBE(LogonAIPresser, AIPresser, TargetMaxDist, ThinkIntervals, MinAttackDist, ReleaseMoveKeysWhenAttack,
            JumpWhenNear, TargetsFood, StandStillWhenNoTarget)

Ref<Object> LogonAIPresser::FindNearFood(Vec3 position, float maxDistance, float& distance) {
    Ref<Object> nearest;
    // Doubles as the best distance so far: food exactly at the limit is passed over, and of two
    // equally near the first is kept.
    distance = maxDistance;
    for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) {
        // Upgrades are stripped before the lookup, so an upgraded healing item still counts as
        // food.
        if (!drop || !AllStats::GetItemStats<HealingItemStat>(ItemStat::StripUpgradesFromType(drop->ItemType())))
            continue;
        const float away = Distance(drop->Position(), position);
        if (away >= distance) continue;
        nearest = drop->TheObject();
        distance = away;
    }
    return nearest;
}

bool LogonAIPresser::NeedsToJumpToTarget(const Ref<Object>& target) const {
    const Ref<Collider> theirs = target->Get<Collider>(), own = Get<Collider>();
    // Compares the undersides of the colliders, so a tall target on the same floor calls for no
    // jump. If either collider is missing the answer is no.
    return theirs && own && theirs->WorldBounds().Min().y > own->WorldBounds().Min().y + JumpHeight;
}

void LogonAIPresser::OnStep() {
    if (!Every(ThinkIntervals)) return;
    float distance = 0;
    Ref<Object> target;
    if (TargetsFood) target = FindNearFood(Position(), static_cast<float>(TargetMaxDist), distance);
    if (!target) target = NearestPlayer(static_cast<float>(TargetMaxDist), distance);
    if (!target) {
        if (StandStillWhenNoTarget) return Stop();
        return Wander(WanderPhase);
    }
    PressDirValuesTowardsTarget(target->Position());
    // The jump starts at twice the attack distance, by default below 4 units, before the strike
    // range of 2 is reached.
    if (JumpWhenNear && distance < 2 * MinAttackDist && NeedsToJumpToTarget(target)) DispatchJumpPressed();
    if (distance >= MinAttackDist) return;
    if (target->HasTag("Player")) PressAndReleaseAttack(Hold);
    if (target->HasTag("Item")) PressAndReleaseSpecial1(Hold);
    if (ReleaseMoveKeysWhenAttack) Stop();
}

}  // namespace vh
