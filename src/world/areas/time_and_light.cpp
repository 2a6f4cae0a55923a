#include "world/areas/time_and_light.h"

#include "core/helpers/utils.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "shell/hud/main_ui.h"

namespace vh {

namespace {

constexpr std::uint32_t MinutesPerHour = 60;
constexpr std::uint32_t DayLength = TimeAndLight::SUNSET - TimeAndLight::SUNRISE;
constexpr std::uint32_t DuskEnd = TimeAndLight::SUNSET + MinutesPerHour;
constexpr std::uint32_t DawnEnd = TimeAndLight::SUNRISE + MinutesPerHour;
constexpr std::uint32_t DuskStart = TimeAndLight::SUNSET - MinutesPerHour;
/// The lowest level at which the sprites' own shader shows the light.
constexpr int LitQuality = 2;
constexpr float OverlayLift = 0.3f;
/// How much of the way back to full light the multiplying overlay stays at night.
constexpr float MultipliedLift = 0.2f;
/// Below this a channel of the daylight counts as this, so that a dim day does not divide by nearly nothing.
constexpr float MinimumDaylight = 0.05f;

}  // namespace

VH_DESCRIBE(TimeAndLight, Component, Nightime_color, Sunset_color, LowQualityOverlayColor)

std::uint32_t TimeAndLight::MinuteInDay() {
    const DateTime now = DateTime::From(CurrentTime());
    return static_cast<std::uint32_t>(now.Hour) * MinutesPerHour + static_cast<std::uint32_t>(now.Minute);
}

Vec3 TimeAndLight::SunAngles(std::uint32_t minute) {
    const auto m = static_cast<float>(minute);
    if (minute > SUNRISE && minute < SUNSET) {
        const float e = (m - SUNRISE) / DayLength;
        const float rise = SHADOW_DAY_MIN_X - SHADOW_MAX_X;
        const float x = e < 0.5f ? SHADOW_MAX_X + rise * 2 * e : SHADOW_DAY_MIN_X - rise * (2 * e - 1);
        return {std::clamp(x, SHADOW_MAX_X, SHADOW_DAY_MIN_X), std::clamp(90 - 180 * e, -90.0f, 90.0f), 0};
    }
    // The night runs 660 minutes from 20:00; this is the share of it that has passed.
    const float f = minute <= SUNRISE ? (m + 240) / 660 : (m - SUNSET) / 240 * 0.36363637f;
    const float x = MathUtils::Lerp3(SHADOW_MAX_X, SHADOW_NIGHT_MIN_X, SHADOW_MAX_X, f);
    return {x, std::clamp(-90 + 180 * f, -90.0f, 90.0f), 0};
}

Color TimeAndLight::AmbientColor(std::uint32_t minute) const {
    const auto m = static_cast<float>(minute);
    if (minute >= DuskStart && minute < SUNSET) return Lerp(Daytime_color, Sunset_color, (m - DuskStart) / 60);
    if (minute >= SUNSET && minute < DuskEnd) return Lerp(Sunset_color, Nightime_color, (m - SUNSET) / 60);
    if (minute >= SUNRISE && minute < DawnEnd) return Lerp(Nightime_color, Daytime_color, (m - SUNRISE) / 60);
    if (minute >= DawnEnd && minute < DuskStart) return Daytime_color;
    return Nightime_color;
}

void TimeAndLight::OnCreate() {
    Sun = Require<Light>();
    if (MainUI::TheMainUI()) return;
    SetEnabled(false);
    MainUI::CreatedDispatcher->Add(this, [this] {
        MainUI::CreatedDispatcher->Remove(this);
        SetEnabled(true);
    });
}

void TimeAndLight::FindOverlay() {
    if (const Ref<MainUI> root = MainUI::TheMainUI()) {
        if (const Ref<Object> overlay = root->FindDeepChild("darkness overlay")) {
            LowQualityOverlay = overlay->Get<UiImage>();
        }
    }
}

void TimeAndLight::OnStart() {
    FindOverlay();
    Daytime_color = Sun->Ambient;
    Rendering::QualityChangedDispatcher->Add(this, &TimeAndLight::OnQualityChanged);
    OnQualityChanged(Rendering::QualityLevel());
}

void TimeAndLight::OnQualityChanged(int level) {
    if (!LowQualityOverlay) FindOverlay();
    if (LowQualityOverlay) LowQualityOverlay->SetActive(level < LitQuality);
}

void TimeAndLight::OnStep() {
    const std::uint32_t minute = MinuteInDay();
    SetAngles(SunAngles(minute));
    Sun->Ambient = AmbientColor(minute);
    if (LowQualityOverlay && Rendering::QualityLevel() < LitQuality)
        ShadeOverlay(*LowQualityOverlay, LowQualityOverlayColor);
}

void TimeAndLight::ShadeOverlay(UiImage& overlay, Color colour) const {
    const Color light = Sun->Ambient;
    if (overlay.Multiplies) {
        // The light as the higher levels' shader gives it, less the day's own, so that noon stays as it is; a little
        // lighter, as no lamp lifts the dark here.
        const Vec3 day = glm::max(Vec3(Daytime_color.r, Daytime_color.g, Daytime_color.b), Vec3(MinimumDaylight));
        const Vec3 share = glm::clamp(Vec3(light.r, light.g, light.b) / day, Vec3(0), Vec3(1));
        const Vec3 shade = glm::mix(share, Vec3(1), MultipliedLift);
        overlay.Tint = Color{shade.x, shade.y, shade.z, 1};
        return;
    }
    overlay.Tint = colour.WithAlpha(1 - RGBToLuminosity(light.r, light.g, light.b) - OverlayLift);
}

void TimeAndLight::SetOverlay(Ref<UiImage> substituteOverlay) {
    if (!substituteOverlay) return;
    const bool shown = Rendering::QualityLevel() < LitQuality;
    substituteOverlay->SetActive(shown);
    if (shown) ShadeOverlay(*substituteOverlay, Colors::Black);
}

}  // namespace vh
