#include "engine/components.h"

namespace vh {

// Defined in the `components.cpp` of its folder, as are those of the header.
void RegisterInputComponents(ComponentRegistry& registry);

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterRenderComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterParticleComponents(registry);
    RegisterInputComponents(registry);
    RegisterTextComponents(registry);
    RegisterAudioComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace vh
