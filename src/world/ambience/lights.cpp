/*
 * Drives lamps by the game clock, by chance or by small random moves. Each component settles its
 * light in OnStart through LightOf, which prefers the one set in the scene to one found among the
 * children. After that EnableLightAtTime works by physics steps, the flicker by frames, the pulse
 * by a routine, and the dancing light by both a routine and frames.
 */
#include "world/ambience/lights.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "world/areas/time_and_light.h"

namespace vh {

VH_DESCRIBE(EnableLightAtTime, Component, OnTime, OffTime, MainLightTime, TheLight)
VH_DESCRIBE(LightFlicker, Component, Liklihood, Interval, TheLight, SetLightEnabled)
VH_DESCRIBE(PulseLightEffect, Component, RandomizeZPosition, TheLight)
VH_DESCRIBE(DanceLight, Component, ShouldBlink, BlinkIntervals, TheLight, ChangeBehavior)

namespace {

Ref<Light> LightOf(const Component& self, const Ref<Light>& given) {
    return given ? given : self.FindInChildren<Light>();
}

}  // namespace

void EnableLightAtTime::OnStart() {
    TheLight = LightOf(*this, TheLight);
    const Ref<Light> sun = Light::Sun();
    if (!MainLightTime && sun) MainLightTime = sun->Get<TimeAndLight>();
    // Without the day clock the lamp stays as the scene set it.
    if (!MainLightTime) {
        DestroyComponent();
        return;
    }
    // Only this component is switched, not the lamp: off screen it stops following the clock until
    // the visibility events wake it.
    SetEnabled(IsOnScreen(*this));
}

bool EnableLightAtTime::IsOnAt(std::uint32_t minute) const {
    const float m = static_cast<float>(minute);
    // Joined by "or" because the night spans midnight: with 20 and 6 the lamp burns from minute
    // 1200 on and up to 360. OnTime must be the later hour; 8 and 18 would hold at every minute.
    return m >= OnTime * 60 || m <= OffTime * 60;
}

void EnableLightAtTime::OnStep() {
    if (TheLight) TheLight->SetEnabled(IsOnAt(TimeAndLight::MinuteInDay()));
}

void LightFlicker::OnStart() {
    TheLight = LightOf(*this, TheLight);
    // A random head start keeps lamps with the same interval from rolling together.
    TimeSinceLastBlinkCheck = Random::Range(0, Interval);
}

void LightFlicker::OnFrame() {
    // No time is counted while the lamp is dark, so one blink cannot start inside another.
    if (!TheLight || !TheLight->IsEnabled()) return;
    TimeSinceLastBlinkCheck += Time::Delta();
    if (TimeSinceLastBlinkCheck <= Interval) return;
    // At the defaults, 0.04 every half second comes to a blink about every 12.5 seconds.
    if (Random::Value() < Liklihood) {
        TheLight->SetEnabled(false);
        After(DarkSeconds, [this] { SetLightEnabled(); });
    }
    TimeSinceLastBlinkCheck = 0;
}

void LightFlicker::SetLightEnabled() {
    if (TheLight) TheLight->SetEnabled(true);
}

void PulseLightEffect::OnStart() {
    TheLight = LightOf(*this, TheLight);
    OriginalLocalPosition = LocalPosition();
    Run(Pulse());
}

Routine PulseLightEffect::Pulse() {
    while (true) {
        // Measured from the original place, not the current one, so the jitter never drifts away.
        Vec3 target = OriginalLocalPosition + Reach * Random::InsideUnitSphere();
        // Despite the flag's name, it is the y axis that is held.
        if (!RandomizeZPosition) target.y = OriginalLocalPosition.y;
        const Vec3 from = LocalPosition();
        float elapsed = 0;
        while (true) {
            elapsed += Time::Delta();
            // Capped at 1 so that a long frame lands on the target instead of passing it.
            const float fraction = std::min(elapsed / StepSeconds, 1.0f);
            SetLocalPosition(from + (target - from) * fraction);
            if (fraction >= 1) break;
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

void DanceLight::OnStart() {
    TheLight = LightOf(*this, TheLight);
    SetAngles({90, 0, 0});
    Run(ChangeNow());
}

Routine DanceLight::ChangeNow() {
    while (true) {
        ChangeBehavior();
        co_await Seconds(ChangeSeconds);
    }
}

void DanceLight::ChangeBehavior() {
    RotateXAmount = static_cast<float>(Random::Integer(-5, 5));
    RotateYAmount = static_cast<float>(Random::Integer(-5, 5));
    Blink = Random::Chance(BlinkChance);
}

void DanceLight::OnFrame() {
    Rotate({RotateXAmount, RotateYAmount, 0});
    if (!ShouldBlink) return;
    // While Blink is false the light stays as the last toggle left it and time keeps adding up, so
    // the next blinking spell toggles at once.
    if (Blink && BlinkTimeElapsed >= BlinkIntervals) {
        if (TheLight) TheLight->SetEnabled(!TheLight->IsEnabled());
        BlinkTimeElapsed = 0;
    } else {
        BlinkTimeElapsed += Time::Delta();
    }
}

}  // namespace vh
