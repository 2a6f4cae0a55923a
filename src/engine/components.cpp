#include "engine/components.h"

namespace vh {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vh
