/*
 * Adds the two animation component types, Animator and TimelinePlayer, to the given registry.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"

namespace vh {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator>();
    registry.Add<TimelinePlayer>();
}

}  // namespace vh
