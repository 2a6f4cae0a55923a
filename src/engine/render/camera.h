#pragma once

#include "engine/render/finish.h"
#include "engine/render/render_target.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace vh {

/// An orthographic camera whose position is the middle of its picture. It sees in front of and behind itself, so it
/// can stand in the very place of what it follows.
class Camera final : public Component {
public:
    /// The camera that fills the screen: the oldest enabled one that is no overlay and is not being destroyed.
    static Ref<Camera> Main();

    /// The ray of everything that is drawn at this point, in pixels from the lower left of the screen.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;
    /// The direction from anything toward what hides it.
    Vec3 TowardViewer() const { return ViewFor(1).TowardViewer(); }

    /// Draws at once, whether enabled or not, and unlit, so that a snapshot looks the same at any hour.
    void Render(RenderTarget& target) const;

    View ViewFor(float aspect) const;
    bool Draws(const Node& node) const { return Layers.Has(node.Layer()); }

    void Describe(Members& members) override;

    /// Half the height of the picture, in world units.
    float Size = 4.5f;
    /// How far right and up the screen a thing moves for each unit of depth.
    Vec2 Slant{0, 0.6f};
    Color Background{0.55f, 0.78f, 0.93f, 1};
    LayerMask Layers;
    bool Shadows = true;

    /// Draws its layers over the main camera's picture, hidden by nothing.
    bool IsOverlay = false;
    float Opacity = 1;

    /// The fields below count only while this is on.
    bool PostProcessing = false;
    AntiAliasingMode AntiAliasing = AntiAliasingMode::Fast;
    Color Grade = Colors::White;
    float Saturation = 1.06f;
    float Vignette = 0.22f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vh
