/*
 * Checks three camera components, first their static formulas with plain numbers, then their
 * effect on a camera in a running game. Tests that resize the screen leave it at 1280 by 720 for
 * whatever runs next.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/test_game.h"
#include "world/camera/camera_auto_adjust_size.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

TEST(CameraFollowObject, KeepsTheTargetWithinADeadZoneThatGrowsWithTheScreen) {
    // The values fit the whole hundreds of the shorter side, divided by 3: 1080 gives 10 / 3, 720
    // gives 7 / 3, and 99 gives none.
    EXPECT_FLOAT_EQ(CameraFollowObject::DeadZoneRadius(1920, 1080), 10.0f / 3);
    EXPECT_FLOAT_EQ(CameraFollowObject::DeadZoneRadius(720, 1280), 7.0f / 3);
    EXPECT_FLOAT_EQ(CameraFollowObject::DeadZoneRadius(99, 500), 0);

    TestGame game;
    Screen::Resize(720, 1280);
    const auto camera = game.Make(R"(<Object name="Camera"><Camera/><CameraFollowObject/></Object>)");
    const auto target = game.Make(R"(<Object name="Ada" position="1 0 0"/>)");
    camera->Get<CameraFollowObject>()->SetTarget(target);
    // The target is 1 away, within the radius of 7 / 3, so the camera stays. Once the target is at
    // 10, the camera moves just far enough to have it on the edge of the zone.
    EXPECT_EQ(camera->Position(), Vec3(0));
    target->SetPosition(10, 0, 0);
    game.RunFrames();
    EXPECT_NEAR(camera->Position().x, 10 - 7.0f / 3, 1e-4);
    Screen::Resize(1280, 720);
}

TEST(CameraAutoAdjustSize, SizesByTheScreenAndShrinksOnPhones) {
    struct Case {
        int Width, Height;
        float Size;
    };
    // The last case is wide but low and gets the smallest size, so width alone does not decide. On
    // a phone a size of 7 becomes 5.6.
    for (const Case& each :
         {Case{2560, 1440, 8}, {1920, 1080, 7}, {1600, 900, 6}, {1280, 720, 4.5f}, {2000, 700, 4.5f}}) {
        EXPECT_FLOAT_EQ(CameraAutoAdjustSize::SizeForScreen(each.Width, each.Height, false), each.Size) << each.Width;
        EXPECT_FLOAT_EQ(CameraAutoAdjustSize::SizeForScreen(each.Width, each.Height, true), each.Size * 0.8f);
    }
    TestGame game;
    Screen::Resize(1920, 1080);
    const auto camera = game.Make(R"(<Object name="Camera"><Camera/><CameraAutoAdjustSize/></Object>)");
    game.RunFrames();
    EXPECT_FLOAT_EQ(camera->Get<Camera>()->Size, 7);
    Screen::Resize(1280, 720);
}

TEST(CameraTweenIn, TipsAndSettlesBackInFiftyFrames) {
    TestGame game;
    const auto camera =
        game.Make(R"(<Object name="Camera"><Camera/><CameraTweenIn TweenInStyle="RightToLeft"/></Object>)");
    game.RunFrames();
    // Five degrees in fifty frames is 0.1 a frame: 355.1 after the first and 357.5 after the 25th.
    EXPECT_NEAR(camera->Angles().y, 360 - 5 + 0.1, 1e-3);
    game.RunFrames(24);
    EXPECT_NEAR(camera->Angles().y, 360 - 2.5, 1e-3);
    game.RunFrames(30);
    // Folds the angle around zero, so that 359.9999 passes as well as 0.0001. By now 55 frames
    // have run, which shows that the camera stops at rest.
    EXPECT_NEAR(std::fmod(camera->Angles().y + 180, 360) - 180, 0, 1e-3);
}

}  // namespace
}  // namespace vh::test
