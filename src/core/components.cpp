#include "engine/scene/component.h"

namespace vh {

void RegisterCoreComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vh
