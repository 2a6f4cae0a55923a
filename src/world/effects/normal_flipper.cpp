/*
 * Works out each frame whether the figure is turned away and stores the matching sign for its
 * renderers, to be read through `FlipOf`.
 */
#include "world/effects/normal_flipper.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(NormalFlipper, Component, Excluded)

void NormalFlipper::OnCreate() {
    // Gathered once, so a renderer added later has no block and `FlipOf` gives 1 for it.
    for (const Ref<Renderer>& each : FindAllInChildren<Renderer>()) {
        if (std::find(Excluded.begin(), Excluded.end(), each) != Excluded.end()) continue;
        AllRenderersProps.emplace_back(each, PropertyBlock{});
    }
}

void NormalFlipper::OnFrame() {
    // The turn about the vertical axis, read from where the figure faces, which no choice of Euler angles disturbs.
    const Vec3 facing = Forward();
    float y = glm::degrees(std::atan2(facing.x, facing.z));
    // The arctangent gives -180 to 180; -150 becomes 210, which lies between 65 and 235 and so
    // gives -1.
    if (y < 0) y += 360;
    SetFlipScaleZ(y > BackFrom && y < BackTo ? -1.0f : 1.0f);
}

void NormalFlipper::SetFlipScaleZ(float sign) {
    if (sign == currentScaleZ) return;
    for (auto& [renderer, block] : AllRenderersProps) block.FlipNormalsZ = sign;
    currentScaleZ = sign;
}

float NormalFlipper::FlipOf(const Renderer& renderer) const {
    for (const auto& [each, block] : AllRenderersProps) {
        if (each.Pointer() == &renderer) return block.FlipNormalsZ;
    }
    return 1;
}

}  // namespace vh
