/*
 * Copies another object's position, plus an offset, every step and late frame.
 */
#include "engine/physics/position_constraint.h"

#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(PositionConstraint, Component, Source, Offset)

void PositionConstraint::Follow(Ref<Object> source) {
    Source = source;
    Apply();
}

void PositionConstraint::Apply() {
    if (!Source) return;
    SetPosition(Source->Position() + Offset);
    // Otherwise the two would be drawn apart between steps.
    TheObject()->SetDrawOffset(Source->DrawOffset() - (Parent() ? Parent()->DrawOffset() : Vec3(0)));
}

}  // namespace vh
