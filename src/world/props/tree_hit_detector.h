#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Collider;
class ParticleSystem;

/// A tree that sheds a burst of leaves under a blade or an arrow, while it is on the screen.
class TreeHitDetector final : public Component {
public:
    void Describe(Members& members) override;
    /// A constant rate of its leaves, per second.
    void SetParticleEmissionRate(float rate);

    Asset<Template> HitEffect_template;
    std::uint32_t EmissionAmountWhenHit = 15;
    float OriginalEmissionsRate = 0;
    bool EmittingLargeAmount = false;
    std::uint32_t EmittingShakeCounter = 0;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
    bool IsSeen() const;

    static constexpr std::uint32_t BurstSteps = 10;
    static constexpr float EffectLift = 0.1f;

    Ref<ParticleSystem> Leaves;
};

}  // namespace vh
