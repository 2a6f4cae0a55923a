/*
 * Checks how the time of day sets the sun's angles, the ambient light, the night flag and a
 * darkening overlay. The clock is set by hand, and the light is left alone until the main
 * interface announces itself, so tests of the overlay raise that event before they step the game.
 * Expected colours and angles are blends between fixed times, worked out for single minutes.
 */
#include "world/areas/time_and_light.h"

#include "engine/render/rendering.h"
#include "engine/ui/ui_image.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

void SetClock(int hour, int minute) {
    // The same instant is returned at each call, so the hour stands still however long the game
    // runs.
    const UtcTime time = *DateTime{2026, 6, 1, hour, minute, 0}.ToUtc();
    Time::SetWallClock([time] { return time; });
}

TEST(TimeAndLight, TurnsTheSunOverTheDayAndTheNight) {
    struct Case {
        std::uint32_t Minute;
        float X, Y;
    };
    // Day runs from minute 420 to 1200 with its middle at 810, which is 13:30; night has its
    // middle at 90. One minute into the day X has gained 60/390 and Y lost 90/390, giving 10.15385
    // and 89.76923.
    for (const Case& each : {Case{13 * 60 + 30, 70, 0},
                             {90, 40, 0},
                             {421, 10.15385f, 89.76923f},
                             {1199, 10.15385f, -89.76923f},
                             {1200, 10, -90},
                             {420, 10, 90}}) {
        const Vec3 angles = TimeAndLight::SunAngles(each.Minute);
        EXPECT_NEAR(angles.x, each.X, 1e-3) << each.Minute;
        EXPECT_NEAR(angles.y, each.Y, 1e-3) << each.Minute;
    }
}

TEST(TimeAndLight, ColoursTheLightAndTellsNightFromDay) {
    TestGame game;
    SetClock(21, 0);
    const auto sun = game.Make(R"(<Object name="Sun"><Light Kind="Sun" Ambient="1 1 1 1"/>
      <TimeAndLight Sunset_color="1 0 0 1" Nightime_color="0 0 0.5 1"/></Object>)");
    const auto clock = sun->Get<TimeAndLight>();
    game.RunSteps(2);
    EXPECT_EQ(sun->Get<Light>()->Ambient, Colors::White) << "It waits for the main interface.";
    MainUI::CreatedDispatcher->Raise();
    game.RunSteps(2);
    EXPECT_FALSE(TimeAndLight::IsNight());
    EXPECT_EQ(sun->Get<Light>()->Ambient, Color(0, 0, 0.5f, 1));
    // Half past seven in the evening lies halfway from white to the sunset red, and half past
    // seven in the morning halfway from the night colour to white.
    EXPECT_EQ(clock->AmbientColor(19 * 60 + 30), Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(clock->AmbientColor(7 * 60 + 30), Color(0.5f, 0.5f, 0.75f, 1));
    EXPECT_EQ(clock->AmbientColor(12 * 60), Colors::White);
    // The bounds fall differently: 21:00 is not yet night and 21:01 is, while 6:59 still is and
    // 7:00 no longer.
    SetClock(21, 1);
    EXPECT_TRUE(TimeAndLight::IsNight());
    SetClock(6, 59);
    EXPECT_EQ(TimeAndLight::MinuteInDay(), 419u);
    EXPECT_TRUE(TimeAndLight::IsNight());
    SetClock(7, 0);
    EXPECT_FALSE(TimeAndLight::IsNight());
}

TEST(TimeAndLight, DarkensASubstituteOverlayOnlyAtLowQuality) {
    TestGame game;
    SetClock(12, 0);
    const auto sun =
        game.Make(R"(<Object name="Sun"><Light Kind="Sun" Ambient="0.5 0.5 0.5 1"/><TimeAndLight/></Object>)");
    const auto overlay = UiImage::Create("darkness", nullptr);
    MainUI::CreatedDispatcher->Raise();
    game.RunSteps();
    Rendering::SetQualityLevel(1);
    sun->Get<TimeAndLight>()->SetOverlay(overlay);
    EXPECT_TRUE(overlay->IsActiveSelf());
    // A light of 0.5 leaves a darkness of 0.5, less 0.3, so the overlay's alpha is 0.2.
    EXPECT_NEAR(overlay->Tint.a, 1 - 0.5f - 0.3f, 1e-5);
    Rendering::SetQualityLevel(3);
    sun->Get<TimeAndLight>()->SetOverlay(overlay);
    EXPECT_FALSE(overlay->IsActiveSelf());
}

// One that multiplies takes the night's colour against the day's, a little lighter, and is clear at noon.
TEST(TimeAndLight, GivesAMultiplyingOverlayTheColourOfTheLight) {
    TestGame game;
    SetClock(23, 0);
    const auto sun = game.Make(R"(<Object name="Sun"><Light Kind="Sun" Ambient="0.8 0.8 0.8 1"/>
      <TimeAndLight Nightime_color="0.4 0.2 0.8 1"/></Object>)");
    const auto overlay = UiImage::Create("darkness", nullptr);
    overlay->Multiplies = true;
    MainUI::CreatedDispatcher->Raise();
    Rendering::SetQualityLevel(0);
    game.RunSteps(2);
    sun->Get<TimeAndLight>()->SetOverlay(overlay);
    EXPECT_TRUE(overlay->IsActiveSelf());
    // Night over day gives 0.5, 0.25 and 1. Moving each a fifth of the way to 1 gives 0.6, 0.4 and
    // 1.
    EXPECT_EQ(overlay->Tint, Color(0.6f, 0.4f, 1, 1));
    SetClock(12, 0);
    game.RunSteps(2);
    sun->Get<TimeAndLight>()->SetOverlay(overlay);
    // At noon the light equals the day's colour, and multiplying by white changes nothing.
    EXPECT_EQ(overlay->Tint, Colors::White);
}

}  // namespace
}  // namespace vh::test
