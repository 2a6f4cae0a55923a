/*
 * Registers the whole game's components by calling one function per folder, in a fixed order.
 * Those functions are declared here and not in a header, so a new folder needs both a declaration
 * and a call. Without the call the program still builds, but that folder's components stay
 * unregistered.
 */
#include "app/components.h"

namespace vh {

// Each is defined in the `components.cpp` of its folder.
void RegisterCoreComponents(ComponentRegistry& registry);
void RegisterSessionComponents(ComponentRegistry& registry);
void RegisterShellComponents(ComponentRegistry& registry);
void RegisterPlayerComponents(ComponentRegistry& registry);
void RegisterCombatComponents(ComponentRegistry& registry);
void RegisterEnemiesComponents(ComponentRegistry& registry);
void RegisterWorldComponents(ComponentRegistry& registry);
void RegisterScreensComponents(ComponentRegistry& registry);

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterSessionComponents(registry);
    RegisterShellComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterCombatComponents(registry);
    RegisterEnemiesComponents(registry);
    RegisterWorldComponents(registry);
    RegisterScreensComponents(registry);
}

}  // namespace vh
