#pragma once

#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

class Light;
class TimeAndLight;

/// A lamp that burns through the night of the game clock, from `OnTime` to `OffTime` o'clock.
class EnableLightAtTime final : public Component {
public:
    void Describe(Members& members) override;

    /// Hours of the game day.
    float OnTime = 20, OffTime = 6;
    Ref<TimeAndLight> MainLightTime;
    Ref<Light> TheLight;

    /// Whether the lamp burns at a minute of the day.
    bool IsOnAt(std::uint32_t minute) const;

private:
    void OnStart() override;
    void OnStep() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
};

/// A lamp that goes out for a blink now and then, like a torch in a draught.
class LightFlicker final : public Component {
public:
    void Describe(Members& members) override;
    void SetLightEnabled();

    float Liklihood = 0.04f;
    /// Seconds between two chances of a blink.
    float Interval = 0.5f;
    float TimeSinceLastBlinkCheck = 0;
    Ref<Light> TheLight;

private:
    void OnStart() override;
    void OnFrame() override;

    static constexpr double DarkSeconds = 0.1;
};

/// A light that jitters about where it was placed, as the flame of a fire does.
class PulseLightEffect final : public Component {
public:
    void Describe(Members& members) override;

    bool RandomizeZPosition = true;
    Ref<Light> TheLight;
    Vec3 OriginalLocalPosition{0};

private:
    void OnStart() override;
    Routine Pulse();

    static constexpr float Reach = 0.3f, StepSeconds = 0.1f;
};

/// A spot that swings about and blinks, for a party or a shrine's dancing glow.
class DanceLight final : public Component {
public:
    void Describe(Members& members) override;
    void ChangeBehavior();

    bool ShouldBlink = true;
    float BlinkIntervals = 0.08f;
    /// Degrees a frame.
    float RotateXAmount = 0, RotateYAmount = 0;
    bool Blink = false;
    float BlinkTimeElapsed = 0;
    Ref<Light> TheLight;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine ChangeNow();

    static constexpr double ChangeSeconds = 2;
    static constexpr float BlinkChance = 0.3f;
};

}  // namespace vh
