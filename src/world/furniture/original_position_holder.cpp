/*
 * Stores the world, local and, for interface elements, anchored position once at creation, for
 * later use by other code.
 */
#include "world/furniture/original_position_holder.h"

#include "engine/ui/ui_rect.h"

namespace vh {

void OriginalPositionHolder::OnCreate() {
    OriginalPos = TheObject()->Position();
    OriginalLocalPos = TheObject()->LocalPosition();
    if (const Ref<UiRect> rect = Get<UiRect>()) OriginalAnchoredPos = Vec3(rect->AnchoredPosition(), 0);
}

}  // namespace vh
