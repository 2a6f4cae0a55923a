/*
 * Moves the camera after its target late in each frame, but only by as much as the target has left
 * a dead zone around the camera.
 */
#include "world/camera/camera_follow_object.h"

#include "engine/base/numbers.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(CameraFollowObject, Component, m_Target)

void CameraFollowObject::SetTarget(Ref<Object> target) {
    m_Target = target;
    Follow();
}

float CameraFollowObject::DeadZoneRadius(int screenWidth, int screenHeight) {
    const auto shorterSide = Wrap<std::int16_t>(std::min(screenWidth, screenHeight));
    // Whole hundreds of pixels only.
    const int hundreds = shorterSide / 100;
    // The hundreds are cut off before the division: a 1920x1080 screen gives 10, so a radius of
    // about 3.33.
    return static_cast<float>(hundreds) / 3;
}

void CameraFollowObject::Follow() {
    if (!m_Target) return;
    const float radius = DeadZoneRadius(Screen::Width(), Screen::Height());
    const Vec3 target = m_Target->DrawPosition();
    const Vec3 offset = target - Position();
    const float distance = Length(offset);
    // Also stops a zero distance from reaching the division below.
    if (distance <= radius) return;
    // With a distance of 5 and a radius of 3 it covers 2/5 of the offset, leaving the target on
    // the zone's edge.
    SetPosition(Position() + offset * ((distance - radius) / distance));
}

}  // namespace vh
