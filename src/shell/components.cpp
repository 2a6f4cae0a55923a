#include "engine/scene/component.h"

namespace vh {

void RegisterShellComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace vh
