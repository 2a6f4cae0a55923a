#include "engine/render/renderer.h"

#include "engine/render/render_world.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(Renderer, Component, Tint, Hue, Additive, Lit, Order, CastShadows, ReceiveShadows)

void Renderer::OnEnable() { RenderWorld::Get().Add(*this); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the renderers that can show one keep the picture
void Renderer::ShowPicture(Asset<Texture>) { throw GameError("A {} cannot show a picture.", Type().Name); }

bool IsOnScreen(const Node& node) {
    const Ref<Renderer> renderer = node.FindInChildren<Renderer>();
    return renderer && renderer->IsVisible();
}

}  // namespace vh
