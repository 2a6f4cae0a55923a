#include "player/actions/whip_animator.h"

#include "engine/render/shapes/spline_sprite.h"

namespace vh {

/// The control point that follows the tip; the first one stays in the hand.
constexpr std::size_t TIP_POINT = 1;

void WhipAnimator::OnStart() { Weapon = FindInParents<SplineSprite>(); }

void WhipAnimator::OnFrame() {
    if (!Weapon || Weapon->Points.size() <= TIP_POINT) return;
    SplinePoint& tip = Weapon->Points[TIP_POINT];
    tip.Position = Weapon->ToLocal(Position());
    tip.LeftTangent = Vec3(0);
}

}  // namespace vh
