/*
 * Once a second it counts the objects tagged "Enemy" and sets the stream's emission from that
 * count.
 */
#include "enemies/attacks/heal_stream_emission_control.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(HealStreamEmissionControl, Component, ToggleAllEmitters)

void HealStreamEmissionControl::OnStart() {
    HealParticles = Require<ParticleSystem>();
    Every(0, 1, &HealStreamEmissionControl::Follow);
}

void HealStreamEmissionControl::Follow() {
    // The cast comes before the subtraction, as an unsigned 0 - 1 would wrap. Four enemies give a
    // rate of 3; one gives 0 and switches the emitters off.
    const auto others = static_cast<float>(Object::FindAllWithTag("Enemy").size()) - 1;
    ToggleAllEmitters(others > 0);
    if (others > 0) HealParticles->Rate = others;
}

void HealStreamEmissionControl::ToggleAllEmitters(bool enable) {
    for (const Ref<ParticleSystem>& each : FindAllInChildren<ParticleSystem>()) each->EmissionEnabled = enable;
}

}  // namespace vh
