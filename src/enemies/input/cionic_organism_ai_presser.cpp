/*
 * Drives one attack and three specials from a single interval, which grows with the number of
 * broken satellites among the scene's roots. The interval is worked out at the start and again
 * whenever it elapses.
 */
#include "enemies/input/cionic_organism_ai_presser.h"

#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "world/objects/damageable_object.h"

namespace vh {

namespace {

constexpr float Hold = 0.05f;
constexpr double Special1Beats = 1.333;
constexpr int ByteBits = 8;

}  // namespace

VH_DESCRIBE(CionicOrganismAIPresser, AIPresser, RecalcAttackRate)

std::uint16_t CionicOrganismAIPresser::NumSatelittes() {
    int count = 0, alive = 0;
    // Broken satellites switch themselves off, so the scene's roots are read whether active or not.
    for (const Ref<Object>& root : Scenes::Active()->Roots()) {
        if (!root->Name().starts_with("sat")) continue;
        const Ref<DamageableObject> satellite = root->Get<DamageableObject>();
        if (!satellite) continue;
        ++count;
        if (satellite->Health() > 0) ++alive;
    }
    // Packs both counts into 16 bits, each capped at 255: 4 satellites with 3 whole give 0x0304.
    return static_cast<std::uint16_t>(Saturate<std::uint8_t>(count) | Saturate<std::uint8_t>(alive) << ByteBits);
}

void CionicOrganismAIPresser::RecalcAttackRate() {
    const std::uint16_t satellites = NumSatelittes();
    const int broken = (satellites & 0xff) - (satellites >> ByteBits);
    // With 4 found and 3 whole, one is broken and the interval is 104. With none found it stays
    // 52, so it can't be 0.
    AttackIntervals = static_cast<std::uint16_t>((broken + 1) * BASE_ATTACK_INTERVALS);
}

void CionicOrganismAIPresser::OnStart() {
    AIPresser::OnStart();
    RecalcAttackRate();
}

void CionicOrganismAIPresser::OnStep() {
    if (Every(AttackIntervals)) RecalcAttackRate();
    // Tests the interval just recounted: if it grows from 52 to 104 at tick 52, no attack comes on
    // that step.
    if (Every(AttackIntervals)) PressAndReleaseAttack(Hold);
    // An interval of 52 gives 69 ticks here, the fraction being cut off.
    if (Every(Truncate<std::int64_t>(AttackIntervals * Special1Beats))) PressAndReleaseSpecial1(Hold);
    if (Every(2 * std::int64_t{AttackIntervals})) PressAndReleaseSpecial2(Hold);
    if (Every(3 * std::int64_t{AttackIntervals})) PressAndReleaseSpecial3(Hold);
}

}  // namespace vh
