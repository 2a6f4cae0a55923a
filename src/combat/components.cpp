#include "engine/scene/component.h"

namespace vh {

void RegisterCombatComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace vh
