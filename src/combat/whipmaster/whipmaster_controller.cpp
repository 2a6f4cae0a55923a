#include "combat/whipmaster/whipmaster_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(WhipmasterController, Component, WhipTarget)

bool WhipmasterController::IsTipHitting(const Collider& collider) const {
    return WhipTarget && collider.OverlapsSphere(WhipTarget->Position(), WHIP_TIP_RADIUS);
}

}  // namespace vh
