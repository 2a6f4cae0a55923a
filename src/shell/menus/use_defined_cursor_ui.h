#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

/// Changes the pointer's picture while it is over its control.
class UseDefinedCursorUI final : public Component, public PointerListener {
public:
    void Describe(Members& members) override;

private:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Asset<Texture> NormalCursor_texture, OverCursor_texture;
    /// The pixel of the hover picture that points.
    Vec2 OverHotSpot{11, 2};
};

}  // namespace vh
