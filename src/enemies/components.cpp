#include "engine/scene/component.h"

namespace vh {

void RegisterEnemiesComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace vh
