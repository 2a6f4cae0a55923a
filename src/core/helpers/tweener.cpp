/*
 * Drives an object's scale along an easing curve, frame by frame.
 */
#include "core/helpers/tweener.h"

#include "engine/base/time.h"

namespace vh::Tweener {

Routine TweenScale(Ref<Object> object, float startScale, float finishScale, float duration,
                   Easing::EasingFunction easingMethod) {
    // The object may vanish during a wait, hence the test before each step. A duration of 0 sets
    // no scale.
    for (float elapsed = 0; elapsed < duration && object;) {
        elapsed += Time::FrameLength;
        object->SetScale(easingMethod(startScale, finishScale, elapsed / duration));
        co_await NextFrame();
    }
}

}  // namespace vh::Tweener
