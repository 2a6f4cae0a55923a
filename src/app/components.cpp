#include "app/components.h"

namespace vh {

// Each is defined in the `components.cpp` of its folder.
void RegisterCoreComponents(ComponentRegistry& registry);
void RegisterSessionComponents(ComponentRegistry& registry);

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterSessionComponents(registry);
}

}  // namespace vh
