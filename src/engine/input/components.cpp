/*
 * Adds the input component `InputMaps` to the registry it is given.
 */
#include "engine/input/input_maps.h"

namespace vh {

void RegisterInputComponents(ComponentRegistry& registry) { registry.Add<InputMaps>(); }

}  // namespace vh
