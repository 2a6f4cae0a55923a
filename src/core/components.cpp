#include "core/counters.h"
#include "core/destroy_along_with.h"

namespace vh {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<BasicCounter>();
    registry.Add<DestroyAfterTime>();
    registry.Add<DestroyAlongWith>();
    registry.Add<HiveCounter>();
}

}  // namespace vh
