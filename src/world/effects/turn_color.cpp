/*
 * Paints the object's sprites in one colour and gives back their earlier flash when the component
 * is destroyed, by the timer or otherwise.
 */
#include "world/effects/turn_color.h"

#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(TurnColor, Component, End)

void TurnColor::Init(float r, float g, float b, float a, float duration) {
    Initialized.Set();
    const Color solid{r, g, b, a};
    for (const Ref<SpriteRenderer>& renderer : FindAllInChildren<SpriteRenderer>()) {
        OriginalMaterials.emplace_back(renderer, renderer->Flash);
        renderer->Flash = solid;
    }
    After(duration, &TurnColor::End);
}

void TurnColor::End() { DestroyComponent(); }

void TurnColor::OnDestroy() {
    for (auto& [renderer, original] : OriginalMaterials) {
        // A renderer may have gone while the flash lasted.
        if (renderer) renderer->Flash = original;
    }
}

}  // namespace vh
