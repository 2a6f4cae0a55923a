/*
 * Makes the particle system known to the component registry.
 */
#include "engine/components.h"

#include "engine/particles/particle_system.h"

namespace vh {

void RegisterParticleComponents(ComponentRegistry& registry) { registry.Add<ParticleSystem>(); }

}  // namespace vh
