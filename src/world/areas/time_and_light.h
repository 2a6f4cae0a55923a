#pragma once

#include "engine/base/time.h"
#include "engine/render/light.h"

namespace vh {

class UiImage;

/// The game clock, which is the wall clock in coordinated universal time and so the same for every player, and what
/// it does to the scene's sun: its angle, the colour of the light over the day, and a darkness overlay at low quality,
/// where the sprites' shader has no light of its own. An overlay that multiplies takes the light's own colour, as the
/// higher levels show it; one that covers is `LowQualityOverlayColor`, as opaque as the light is dim.
class TimeAndLight final : public Component {
public:
    static constexpr std::uint32_t SUNRISE = 420, SUNSET = 1200;
    static constexpr float SHADOW_MAX_X = 10, SHADOW_DAY_MIN_X = 70, SHADOW_NIGHT_MIN_X = 40;

    static UtcTime CurrentTime() { return Time::Utc(); }
    /// From 0 to 1439.
    static std::uint32_t MinuteInDay();
    /// From 21:01 to 06:59.
    static bool IsNight() { return IsNightAt(MinuteInDay()); }
    static bool IsNightAt(std::uint32_t minute) { return minute > 1260 || minute < SUNRISE; }
    static float RGBToLuminosity(float r, float g, float b) { return 0.3f * r + 0.59f * g + 0.11f * b; }

    /// The sun's rotation as Euler angles in degrees, at a minute of the day.
    static Vec3 SunAngles(std::uint32_t minute);
    /// The light at a minute of the day.
    Color AmbientColor(std::uint32_t minute) const;

    /// For a scene that has its own darkness overlay in place of the main interface's.
    void SetOverlay(Ref<UiImage> substituteOverlay);

    void Describe(Members& members) override;

    Color Nightime_color = Colors::Black;
    Color Sunset_color = Colors::Red;
    Color Daytime_color = Colors::White;
    Color LowQualityOverlayColor = Colors::Black;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnQualityChanged(int level);
    void FindOverlay();
    /// Darkens the overlay as the light fades.
    void ShadeOverlay(UiImage& overlay, Color colour) const;

    Ref<Light> Sun;
    Ref<UiImage> LowQualityOverlay;
};

}  // namespace vh
