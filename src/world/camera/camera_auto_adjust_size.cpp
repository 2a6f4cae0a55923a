/*
 * Fits the camera's size to the screen and plays a short opening tilt. The size is worked out at
 * start and again whenever full-screen mode is switched, and a zoom level that the player set by
 * hand takes the place of the computed one. The tilt is a separate component, which waits for its
 * own camera to become the main one.
 */
#include "world/camera/camera_auto_adjust_size.h"

#include "engine/platform/system_info.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "shell/options/options_menu.h"

namespace vh {

namespace {

constexpr float MobileShrink = 0.8f;
constexpr int TweenFrames = 50;
constexpr float TweenDegrees = 5;

}  // namespace

VH_DESCRIBE(CameraAutoAdjustSize, Component, AutoAdjustSize)

float CameraAutoAdjustSize::SizeForScreen(int width, int height, bool isMobile) {
    // Both sides must be large to get a bigger size, but one small side is enough for the
    // smallest: 1920x1080 gives 7, 1600x900 stays at 6, and 1920x700 drops to 4.5. On mobile, 7
    // becomes 5.6.
    float size = 6;
    if (width > 2500 && height > 1400) {
        size = 8;
    } else if (width > 1700 && height > 850) {
        size = 7;
    } else if (width <= 1400 || height <= 750) {
        size = 4.5f;
    }
    return isMobile ? size * MobileShrink : size;
}

void CameraAutoAdjustSize::OnStart() {
    WasFullScreenLastFrame = Screen::IsFullScreen();
    AutoAdjustSize();
}

void CameraAutoAdjustSize::OnFrame() {
    // Compared each frame, so the size is recomputed only on the frame that sees a switch.
    if (Screen::IsFullScreen() == WasFullScreenLastFrame) return;
    WasFullScreenLastFrame = Screen::IsFullScreen();
    AutoAdjustSize();
}

void CameraAutoAdjustSize::AutoAdjustSize() {
    Require<Camera>()->Size = OptionsMenu::ZoomLevelWasManuallySet()
                                  ? OptionsMenu::ZoomLevel()
                                  : SizeForScreen(Screen::Width(), Screen::Height(), SystemInfo::IsMobile());
}

VH_DESCRIBE(CameraTweenIn, Component, TweenInStyle)

Routine CameraTweenIn::TweenIn() {
    const Ref<Camera> own = Require<Camera>();
    while (Camera::Main() != own) co_await NextFrame();
    // Any style other than TopToDown takes the second axis.
    const bool fromTop = TweenInStyle == TweenMotion::TopToDown;
    const Vec3 axis = fromTop ? Vec3(1, 0, 0) : Vec3(0, -1, 0);
    Rotate(axis * TweenDegrees);
    for (int frame = 0; frame < TweenFrames; ++frame) {
        // Fifty steps of 0.1 degrees about the same axis undo the 5-degree tip. The count is in
        // frames, so the duration depends on the frame rate.
        Rotate(-axis * (TweenDegrees / TweenFrames));
        co_await NextFrame();
    }
}

}  // namespace vh
