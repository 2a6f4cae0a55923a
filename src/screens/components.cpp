#include "engine/scene/component.h"

namespace vh {

void RegisterScreensComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace vh
