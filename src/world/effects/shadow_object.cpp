/*
 * Passes its two shadow settings on to the sprite and spline drawings under it, at the start and
 * whenever `UpdateShadowProperties` is called.
 */
#include "world/effects/shadow_object.h"

#include "engine/render/shapes/spline_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(ShadowObject, Component, CastShadows, ReceiveShadows, ExcludedCasters, UpdateShadowProperties)

void ShadowObject::UpdateShadowProperties() {
    for (const Ref<Renderer>& each : FindAllInChildren<Renderer>()) {
        if (!dynamic_cast<SpriteRenderer*>(each.Pointer()) && !dynamic_cast<SplineSprite*>(each.Pointer())) continue;
        // A part with a shadow setting of its own is left to it.
        if (each->FindInParents<ShadowObject>().Pointer() != this) continue;
        // Being excluded stops a drawing from casting only; it still receives shadows as
        // `ReceiveShadows` says.
        const bool excluded =
            std::any_of(ExcludedCasters.begin(), ExcludedCasters.end(),
                        [&](const Ref<SpriteRenderer>& caster) { return caster.Pointer() == each.Pointer(); });
        each->CastShadows = !excluded && CastShadows;
        each->ReceiveShadows = ReceiveShadows;
    }
}

}  // namespace vh
