/*
 * Describes the one field that OnStart passes to DestroyObject as the delay.
 */
#include "world/props/destroy_after_time.h"

#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(DestroyAfterTime, Component, TimeToDestroy)

}  // namespace vh
