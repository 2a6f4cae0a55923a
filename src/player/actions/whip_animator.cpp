#include "player/actions/whip_animator.h"

#include "engine/render/shapes/spline_sprite.h"

namespace vh {

void WhipAnimator::OnStart() { Weapon = FindInParents<SplineSprite>(); }

void WhipAnimator::OnLateFrame() {
    // A spline of one point has no end to move.
    if (!Weapon || Weapon->Points.size() <= TIP_POINT) return;
    SplinePoint& tip = Weapon->Points[TIP_POINT];
    tip.Position = Weapon->ToLocal(Position());
    tip.LeftTangent = Vec3(0);
}

}  // namespace vh
