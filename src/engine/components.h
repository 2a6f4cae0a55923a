#pragma once

namespace vh {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

// Each is defined in the `components.cpp` of its folder.
void RegisterAnimationComponents(ComponentRegistry& registry);
void RegisterAudioComponents(ComponentRegistry& registry);
void RegisterParticleComponents(ComponentRegistry& registry);
void RegisterPhysicsComponents(ComponentRegistry& registry);
void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterTextComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace vh
