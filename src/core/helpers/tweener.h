#pragma once

#include "core/helpers/easing.h"
#include "engine/scene/object.h"

namespace vh::Tweener {

/// Scales the object evenly, a step each frame; give it to `Run`. It ends early when the object is destroyed.
Routine TweenScale(Ref<Object> object, float startScale, float finishScale, float duration,
                   Easing::EasingFunction easingMethod);

}  // namespace vh::Tweener
