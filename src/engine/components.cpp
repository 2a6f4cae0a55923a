#include "engine/components.h"

namespace vh {

// Each is defined in the `components.cpp` of its folder.
void RegisterInputComponents(ComponentRegistry& registry);

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterRenderComponents(registry);
    RegisterInputComponents(registry);
}

}  // namespace vh
