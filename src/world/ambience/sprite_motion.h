#pragma once

#include "engine/base/routine.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

class Camera;
class WorldText;

/// A layer of scenery that slides against the camera's motion, so that it seems nearer than the rest.
class ParallaxBackground final : public Component {
public:
    void Describe(Members& members) override;

    float ScrollReduction = 0.1f;
    Color Tint = Colors::White;
    Ref<Camera> MainCam;
    Vec3 CamPreviousPos{0};

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A word in the world that rises and fades away, then is gone.
class RiseAndFadeText final : public Component {
public:
    void Describe(Members& members) override;

    /// Units a physics step.
    float RiseSpeed = 0.04f;
    /// Alpha a physics step.
    float FadeSpeed = 0.035f;
    Ref<WorldText> TheText;

private:
    void OnStart() override;
    void OnStep() override;
};

/// Runs a sprite through a sequence of drawings, round and round or back and forth.
class SpriteAnimator final : public Component {
public:
    void Describe(Members& members) override;

    /// After the renderer's own sprite, which comes first.
    std::vector<Asset<Sprite>> Sequence;
    float HoldTime = 0.0333f;
    bool PingPong = false;
    bool RanomizeStartFrame = false;
    std::int8_t SpriteIndex = 0;
    bool GoingForward = true;

private:
    void OnStart() override;
    Routine Animate();
    void AdvanceIndex();

    static constexpr std::size_t MostSprites = 127;
};

}  // namespace vh
