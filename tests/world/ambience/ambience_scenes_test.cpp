/*
 * Plays through real areas with a test server and judges the rendered pictures by their numbers. A
 * test sets the clock or the quality level, brings Ada to a spot, and takes pictures with `Shoot`.
 * `Brightness` then compares day with night, and `Difference` compares one quality level with the
 * next. Clock and quality are static settings that outlive a game, so the fixture sets them back
 * when it goes.
 */
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "support/paths.h"
#include "support/test_server.h"
#include "world/ambience/lights.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

void SetClock(int hour, int minute) {
    // The hour is converted to UTC before it becomes the wall clock. The function returns the same
    // moment at each call, so this clock stands still until it is set again.
    const UtcTime time = *DateTime{2026, 6, 1, hour, minute, 0}.ToUtc();
    Time::SetWallClock([time] { return time; });
}

/// The mean brightness of a picture, from 0 to 1.
float Brightness(const Image& picture) {
    double sum = 0;
    for (int y = 0; y < picture.Height(); y += 4) {
        for (int x = 0; x < picture.Width(); x += 4) {
            const Pixel p = picture.At(x, y);
            sum += 0.3 * p.R + 0.59 * p.G + 0.11 * p.B;
        }
    }
    // The weights add up to 1, so white gives 1. Every fourth pixel of every fourth row is taken,
    // and the divisor matches their number when both sides are multiples of 4: 1280 by 720 gives
    // 320 * 180 samples.
    return static_cast<float>(sum / ((picture.Height() / 4) * (picture.Width() / 4) * 255.0));
}

/// The share of pixels that two pictures of one size show differently.
float Difference(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1;
    int differing = 0, all = 0;
    for (int y = 0; y < a.Height(); y += 2) {
        for (int x = 0; x < a.Width(); x += 2) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            // A pixel counts once its most changed channel is off by more than 12, so slight
            // shifts in shade are ignored.
            differing += std::max({std::abs(p.R - q.R), std::abs(p.G - q.G), std::abs(p.B - q.B)}) > 12;
            ++all;
        }
    }
    return static_cast<float>(differing) / static_cast<float>(all);
}

/// Ada at the village's east gate and in Sunmeadow's camp, by day and by night, on a clock that the test sets.
struct AreasByDayAndNight : testing::Test {
    AreasByDayAndNight() { Server.AddCharacter("Ada"); }
    ~AreasByDayAndNight() override {
        Time::SetWallClock({});
        Rendering::SetQualityLevel(4);
    }
    Image Shoot(const std::string& name) {
        // Gives lights and scenery time to settle after a change of clock, place or quality before
        // the picture is taken.
        Game.RunSeconds(1.5);
        Game.Screenshot(BuildFolder() / ("ambience_" + name + ".png"));
        return Game.Picture();
    }
    /// Loads the area again where Ada stands, as a change of quality calls for.
    void Reload(int area, Vec3 at) {
        Game.LoadScene(fmt::format("Assets/Scenes/area{}", area));
        Ada->SetPosition(at);
        Game.RunFrames(2);
        // The new scene brings its own camera, which has to be told whom to follow.
        if (const Ref<Camera> camera = Camera::Main()) camera->Require<CameraFollowObject>()->SetTarget(Ada);
    }

    TestServer Server;
    TestGame Game;
    Ref<Object> Ada;
};

TEST_F(AreasByDayAndNight, PortalsLampsAndVillagersShowByDayAndTheNightIsDarkButPlayable) {
    SetClock(12, 0);
    const Vec3 gate{25.2f, 2, 13.2f};
    Ada = Server.EnterVillage(Game, "Ada", gate);
    const Image day = Shoot("village_day");
    const Ref<Light> lamp = Object::Find("lamp by the gate")->FindInChildren<Light>();
    EXPECT_FALSE(lamp->IsEnabled()) << "No lamp burns at noon.";

    SetClock(23, 0);
    const Image night = Shoot("village_night");
    EXPECT_TRUE(lamp->IsEnabled());
    const float dayLight = Brightness(day), nightLight = Brightness(night);
    EXPECT_LT(nightLight, dayLight * 0.8f) << "The night is darker.";
    EXPECT_GT(nightLight, 0.18f) << "But one can still see the way.";

    SetClock(12, 0);
    const Vec3 camp{14.5f, 2, 16.5f};
    // Standing at the gate is what takes Ada to the next area; the test waits for that scene
    // before it places her in the camp.
    Ada->SetPosition(Object::Find("gate to the field")->Position() + Vec3(0, 1, 0));
    ASSERT_TRUE(Game.WaitUntil([] { return Scenes::Active()->Name() == "Assets/Scenes/area2"; }));
    Game.RunSeconds(1);
    Ada->SetPosition(camp);
    const Image meadowDay = Shoot("meadow_day");
    SetClock(2, 30);
    const Image meadowNight = Shoot("meadow_night");
    EXPECT_LT(Brightness(meadowNight), Brightness(meadowDay) * 0.8f);
    // Torches outside the picture, or without a light of their own, are not judged.
    for (const Ref<EnableLightAtTime>& torch : Object::FindAllOfType<EnableLightAtTime>()) {
        if (torch->TheLight && IsOnScreen(*torch)) EXPECT_TRUE(torch->TheLight->IsEnabled()) << torch->Name();
    }
}

TEST_F(AreasByDayAndNight, EachQualityLevelLooksDifferentAtOneSpot) {
    SetClock(12, 0);
    const Vec3 camp{14.5f, 2, 16.5f};
    Rendering::SetQualityLevel(0);
    Ada = Server.EnterArea(Game, "Ada", 2, camp);
    // Fire, leaves and creatures move, so each level is shot twice: the step to the next level must change more
    // than a moment changes within one.
    std::vector<std::pair<Image, Image>> shots;
    for (int level = 0; level <= 4; ++level) {
        Rendering::SetQualityLevel(level);
        Reload(2, camp);
        // Taken in a statement of its own: as two arguments of one call, the earlier and the later
        // shot could be evaluated in either order.
        Image first = Shoot(fmt::format("quality_{}", level));
        shots.emplace_back(std::move(first), Shoot(fmt::format("quality_{}_later", level)));
    }
    for (int level = 1; level <= 4; ++level) {
        const float within = Difference(shots[level - 1].first, shots[level - 1].second);
        // Compares the later shot of one level with the first of the next, the two closest in
        // time. If 4% of the pixels change within a level, the step must change more than 5%.
        EXPECT_GT(Difference(shots[level - 1].second, shots[level].first), within * 1.25f) << level;
    }
}

}  // namespace
}  // namespace vh::test
