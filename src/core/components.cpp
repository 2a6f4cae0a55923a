/*
 * Registers core components with the registry it is given. `DestroyedInformer` is not listed, as
 * `DestroyAlongWith` adds it from code.
 */
#include "core/counters.h"
#include "core/destroy_along_with.h"
#include "core/front_camera.h"
#include "core/main.h"

namespace vh {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<BasicCounter>();
    registry.Add<DestroyAfterTime>();
    registry.Add<DestroyAlongWith>();
    registry.Add<FrontCamera>();
    registry.Add<HiveCounter>();
    registry.Add<Main>();
}

}  // namespace vh
