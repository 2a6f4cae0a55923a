#include "engine/scene/component.h"

namespace vh {

void RegisterWorldComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace vh
