/*
 * Adds the world text component to the registry it is given.
 */
#include "engine/text/world_text.h"

namespace vh {

void RegisterTextComponents(ComponentRegistry& registry) { registry.Add<WorldText>(); }

}  // namespace vh
