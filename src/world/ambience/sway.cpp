/*
 * Rocks trees and smaller plants with eased swings, driven by clocks that advance each frame. A
 * tree adds small turns to its present position and rotation, so its state builds up from one call
 * to the next. A plant instead works out its angle and scale afresh from two independent clocks
 * that run up and down. Both are switched on and off as they come into view and leave it.
 */
#include "world/ambience/sway.h"

#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(TreeSway, Component, My_WindSpeed, TimeToReachRotation)
VH_DESCRIBE(VegetationSway, Component, MaxRotationZ, RotationDuration, MaxScaleXY, ScaleDuration, ScaleX, ScaleY)

namespace {

// Eases in and out, so that a swing slows at either end: 0.25 gives about 0.16, and 0.5 gives 0.5.
// The clamp holds the end value for a clock that has run past its limit.
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 3 * x * x - 2 * x * x * x;
}

/// From 0 to 360.
float Degrees360(float degrees) {
    // The remainder keeps the sign of its input: -30 stays -30 here and becomes 330 below.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// Moves a clock of `duration` by `seconds`, forward or backward, and turns it at either end.
void Tick(float& clock, bool& forward, float seconds, float duration) {
    if (forward) {
        clock += seconds;
        if (clock >= duration) forward = false;
    } else {
        clock -= seconds;
        if (clock <= 0) forward = true;
    }
}

}  // namespace

void TreeSway::SetWindSpeed(float speed) {
    My_WindSpeed = speed;
    MaxRotation = speed * 0.5f;
}

void TreeSway::OnStart() {
    const Ref<Renderer> drawing = FindInChildren<Renderer>();
    const float height = drawing ? drawing->WorldBounds().Size().y : 0;
    // The tree's position is taken as the middle of its height, so the foot it turns about lies
    // half a height lower.
    OriginalBasePosition = Position() - Vec3(0, height / 2, 0);
    MaxRotation = My_WindSpeed * 0.5f;
    // Trees of one wood start at different points of the swing.
    const int frames = Random::Integer(0, static_cast<int>(TimeToReachRotation) * 180);
    // The steps are really played, as each one turns the tree and may reverse the swing; setting
    // the clock alone would leave it upright.
    for (int i = 0; i < frames; ++i) Advance(Time::FrameLength);
    SetEnabled(drawing && drawing->IsVisible());
}

void TreeSway::Advance(float seconds) {
    if (TimeToReachRotation <= 0) return;
    const float before = Smooth(TimePassed / TimeToReachRotation);
    TimePassed += seconds;
    const float after = Smooth(TimePassed / TimeToReachRotation);
    // Only the progress made since the last call is turned, as the tree already holds the earlier
    // part.
    const Quat turn = glm::angleAxis(glm::radians(MaxRotation * (after - before)), Vec3(0, 0, -1));
    // Position and rotation take the same turn, which keeps the foot in place.
    SetPosition(OriginalBasePosition + turn * (Position() - OriginalBasePosition));
    SetRotation(glm::normalize(turn * Rotation()));
    if (TimePassed < TimeToReachRotation) return;
    if (TimesSwayed == 0) {
        // From rest it leans one way; after that it swings the whole width, in twice the time.
        TimeToReachRotation *= 2;
        // With a lean of 1.5 degrees, the tree first goes from 0 to 1.5, then by -3 to -1.5, then
        // by 3 back to 1.5.
        MaxRotation *= 2;
    }
    TimePassed = 0;
    MaxRotation = -MaxRotation;
    ++TimesSwayed;
}

void VegetationSway::OnStart() {
    RotationTime = Random::Range(0, RotationDuration);
    RotatingBackward = Random::Integer(0, 10) > 5;
    OriginalRotationEulers = LocalAngles();
    OriginalRotationEulers = {Degrees360(OriginalRotationEulers.x), Degrees360(OriginalRotationEulers.y),
                              Degrees360(OriginalRotationEulers.z)};
    StartRotationZ = OriginalRotationEulers.z;
    ScaleTime = Random::Range(0, ScaleDuration);
    ScalingBackward = Random::Integer(0, 10) > 5;
    Rendering::QualityChangedDispatcher->Add(this, &VegetationSway::OnQualityChanged);
    // The dispatcher reports later changes, so the present level is applied by hand.
    OnQualityChanged(Rendering::QualityLevel());
    SetEnabled(IsOnScreen(*this));
}

void VegetationSway::OnQualityChanged(int quality) {
    // This is final: raising the level again does not bring the sway back.
    if (quality < LowestQuality) DestroyComponent();
}

void VegetationSway::OnFrame() {
    const float seconds = Time::Delta();
    if (MaxRotationZ != 0 && RotationDuration > 0) {
        // Despite its name, a true flag makes the clock count up.
        Tick(RotationTime, RotatingBackward, seconds, RotationDuration);
        // Converted before the minus sign is applied, as negating the unsigned field would wrap to
        // a huge number.
        const float most = static_cast<float>(MaxRotationZ);
        const float z = StartRotationZ + glm::mix(-most, most, Smooth(RotationTime / RotationDuration));
        SetLocalAngles({OriginalRotationEulers.x, OriginalRotationEulers.y, z});
    }
    if (ScaleDuration <= 0) return;
    Tick(ScaleTime, ScalingBackward, seconds, ScaleDuration);
    const float v = Smooth(ScaleTime / ScaleDuration);
    Vec3 scale = Scale();
    if (ScaleX) scale.x = glm::mix(1 - MaxScaleXY, 1 + MaxScaleXY, v);
    // Height runs against width: at the default 0.06, a plant 1.06 wide is 0.94 high.
    if (ScaleY) scale.y = glm::mix(1 + MaxScaleXY, 1 - MaxScaleXY, v);
    SetScale(scale);
}

}  // namespace vh
