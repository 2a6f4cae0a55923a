/*
 * Keeps enabled cameras in the render world's list and converts between screen pixels and world
 * space. Both conversions go through ViewFor with the screen's aspect, so they agree with each
 * other.
 */
#include "engine/render/camera.h"

#include "engine/render/render_world.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float SmallestSize = 0.01f;

}  // namespace

VH_DESCRIBE(Camera, Component, Size, Slant, Background, Layers, Shadows, IsOverlay, Opacity, PostProcessing,
            AntiAliasing, Grade, Saturation, Vignette)

Ref<Camera> Camera::Main() {
    // Used only when each camera that is no overlay is being destroyed; it stays null when there
    // is none.
    Ref<Camera> leaving;
    for (const Ref<Camera>& camera : RenderWorld::Get().Cameras) {
        if (camera->IsOverlay) continue;
        if (!camera->IsBeingDestroyed()) return camera;
        leaving = camera;
    }
    return leaving;
}

void Camera::OnEnable() { RenderWorld::Get().Cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(RenderWorld::Get().Cameras, Ref(this)); }

View Camera::ViewFor(float aspect) const {
    // These are half extents: an aspect of 2 and a size of 4.5 give 9 by 4.5. The lower limit
    // keeps a zero or negative size from collapsing or flipping the view.
    return {DrawPosition(), Rotation(), Vec2(aspect, 1) * std::max(Size, SmallestSize), Slant};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Maps pixels to -1 to 1: 480 on a screen 1920 wide becomes -0.5.
    return ViewFor(Screen::Aspect()).RayThrough(point / Screen::Size() * 2.0f - 1.0f);
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec2 projected = ViewFor(Screen::Aspect()).Projection() * Vec4(point, 1);
    return (projected + 1.0f) * 0.5f * Screen::Size();
}

void Camera::Render(RenderTarget& target) const {
    target.m_Picture = Rendering::Capture(*this, target.Width(), target.Height());
}

}  // namespace vh
