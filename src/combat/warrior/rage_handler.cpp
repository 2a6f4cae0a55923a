/*
 * Sets the look of a rage aura once, when it starts, from the skill levels found above it in the
 * scene. The plain, blind and cautious rage skills set particles and light; pure rage then turns
 * both red and scales the electric effect. Later changes of level do not reach an aura that is
 * already running.
 */
#include "combat/warrior/rage_handler.h"

#include "core/stats/all_skills.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"

namespace vh {
namespace {

constexpr float SinkBelowFeet = 1.5f;
constexpr float BaseLightRange = 3;

}  // namespace

VH_DESCRIBE(RageHandler, Component, ElectricEffect)

void RageHandler::OnStart() {
    // The aura has to be under the warrior by the time it starts; without skills above it, it
    // keeps its template's look.
    const Ref<PlayerSpecialSkills> skills = FindInParents<PlayerSpecialSkills>();
    if (!skills) return;
    Move({0, -SinkBelowFeet, 0});
    const std::uint32_t rage = skills->SkillLevel("rage"), blind = skills->SkillLevel("blind rage");
    const std::uint32_t cautious = skills->SkillLevel("cautious rage"), pure = skills->SkillLevel("pure rage");
    const std::uint32_t most = AllSkills::GetSkill("rage").MaxUpgrade;

    const Ref<ParticleSystem> particles = Get<ParticleSystem>();
    if (particles) {
        // A highest level of 0 would divide by zero. At level 5 of 20 the share is 0.25, so 100
        // particles become 25.
        const float share = most == 0 ? 0 : static_cast<float>(rage) / static_cast<float>(most);
        particles->MaxParticles = Truncate<int>(share * static_cast<float>(particles->MaxParticles));
        const float grown = static_cast<float>(blind) / 10 + static_cast<float>(cautious) / 10;
        // Both ends grow alike, so the spread of sizes stays: blind 5 and cautious 10 add 1.5 to
        // each.
        particles->Size = FloatRange(particles->Size.Min + grown, particles->Size.Max + grown);
    }
    const Ref<Light> light = FindInChildren<Light>();
    // A whole unit of reach for every two levels of the three.
    const std::uint32_t reach = (rage + blind + cautious) / 2;
    // Levels of 3, 2 and 2 make 7, halved to 3 whole units, and so a range of 6.
    if (light) light->Range = static_cast<float>(reach) + BaseLightRange;

    if (pure == 0) {
        if (ElectricEffect) ElectricEffect->SetActive(false);
        return;
    }
    if (light) {
        light->Tint = Colors::Red;
        light->Intensity += static_cast<float>(pure);
    }
    if (particles) particles->StartColor = Colors::Red;
    // Level 1 keeps the effect's own size (0.2 + 0.8); level 6 doubles it.
    if (ElectricEffect) ElectricEffect->SetScale(ElectricEffect->Scale() * (static_cast<float>(pure) / 5 + 0.8f));
}

}  // namespace vh
