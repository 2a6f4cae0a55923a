#pragma once

#include "engine/render/camera.h"

namespace vh {

/// Sizes the game camera for the screen, or to the zoom that the player chose.
class CameraAutoAdjustSize final : public Component {
public:
    void AutoAdjustSize();

    /// Half the picture's height in world units, for a screen of that many pixels when the player set no zoom.
    static float SizeForScreen(int width, int height, bool isMobile);

private:
    void Describe(Members& members) override;
    void OnStart() override;
    void OnFrame() override;

    bool WasFullScreenLastFrame = false;
};

/// Tips the camera a little when its scene opens and lets it settle back.
class CameraTweenIn final : public Component {
public:
    enum class TweenMotion { TopToDown = 0, RightToLeft = 1 };

    TweenMotion TweenInStyle = TweenMotion::TopToDown;

private:
    void Describe(Members& members) override;
    void OnStart() override { Run(TweenIn()); }
    Routine TweenIn();
};

}  // namespace vh
