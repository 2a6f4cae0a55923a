/*
 * Scales the flames, smoke and light of a burning item to its fire stage, skipping whichever of
 * the three is absent.
 */
#include "world/drops/item_fire_upgrades.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float FLAMES_PER_STAGE = 6, SMOKE_PER_STAGE = 0.5f;
constexpr int BASE_LIGHT_INTENSITY = 4;

}  // namespace

VH_DESCRIBE(ItemFireUpgrades, Component, Smoke, Fire_light)

void ItemFireUpgrades::UpdateEffect(std::uint8_t fireStage) {
    // Stage 3 gives a flame rate of 18 and a smoke rate of 1.5.
    if (const auto flames = Get<ParticleSystem>()) flames->Rate = FLAMES_PER_STAGE * fireStage;
    if (Smoke) Smoke->Rate = SMOKE_PER_STAGE * fireStage;
    // A whole step of light for every two stages.
    const int brighter = fireStage / 2;
    // Integer halving: stages 4 and 5 both give 6.
    if (Fire_light) Fire_light->Intensity = static_cast<float>(brighter + BASE_LIGHT_INTENSITY);
}

}  // namespace vh
