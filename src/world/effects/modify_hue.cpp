/*
 * Writes a hue shift to the object's renderer and can put the renderer's own back.
 */
#include "world/effects/modify_hue.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(ModifyHue, Component, m_Hue)

void ModifyHue::SetHue(std::uint32_t hue) {
    m_Hue = hue;
    const Ref<Renderer> drawing = Get<Renderer>();
    if (!drawing) return;
    // Saved only once; a later change would otherwise store an already shifted hue.
    if (!HasOriginal) {
        OriginalProps = drawing->Hue;
        HasOriginal = true;
    }
    drawing->Hue = hue == 0 ? OriginalProps : static_cast<float>(hue) / 100.0f;
}

}  // namespace vh
