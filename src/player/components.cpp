#include "engine/scene/component.h"

namespace vh {

void RegisterPlayerComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace vh
