#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace vh {

class Renderer;

/// A whole tree that leans in the wind about its foot, from rest to one side, then from side to side.
class TreeSway final : public Component {
public:
    void Describe(Members& members) override;

    float WindSpeed() const { return My_WindSpeed; }
    /// Also sets how far it leans: half the wind's speed, in degrees.
    void SetWindSpeed(float speed);

    float MaxRotation = 1.5f;
    Vec3 OriginalBasePosition{0};
    float TimePassed = 0;
    float TimeToReachRotation = 1;
    std::uint32_t TimesSwayed = 0;

private:
    void OnStart() override;
    void OnFrame() override { Advance(Time::Delta()); }
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
    void Advance(float seconds);

    float My_WindSpeed = 3;
};

/// A plant that rocks to and fro and breathes in its width and height. Only from the medium quality up.
class VegetationSway final : public Component {
public:
    void Describe(Members& members) override;
    void OnQualityChanged(int quality);

    /// Degrees either way.
    std::uint32_t MaxRotationZ = 13;
    float RotationDuration = 6;
    float MaxScaleXY = 0.06f;
    float ScaleDuration = 1.5f;
    bool ScaleX = true, ScaleY = true;
    float RotationTime = 0;
    bool RotatingBackward = true;
    float StartRotationZ = 0;
    Vec3 OriginalRotationEulers{0};
    float ScaleTime = 0;
    bool ScalingBackward = true;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    static constexpr int LowestQuality = 2;
};

}  // namespace vh
