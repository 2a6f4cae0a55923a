#include "engine/components.h"

namespace vh {

// Each is defined in the `components.cpp` of its folder.
void RegisterAudioComponents(ComponentRegistry& registry);
void RegisterPhysicsComponents(ComponentRegistry& registry);
void RegisterInputComponents(ComponentRegistry& registry);
void RegisterTextComponents(ComponentRegistry& registry);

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
