#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class AimingCrosshairs;
class Animator;
class AudioSource;
class BasicWalkMover;
class InputPresser;
class RigidBody;
class Sound;

/// The giant of the foundry arena: it mutters, stomps the ground flat, shoots from its head, calls down bombs on the
/// nearest player and drains the arena's batteries by walking into them.
class Colossal final : public Component {
public:
    /// How far from the point under its feet a stomp still hurts.
    static constexpr float STOMP_DISTANCE = 9;

    void Describe(Members& members) override;

    // Animation events.
    void Footstep(const Asset<Sound>& footstep);
    void Stomp(const Asset<Sound>& stompSound);
    void ShootFromHead(const Asset<Template>& projectile);
    void CreatePoisonRegion(const Asset<Template>& poisonRegion);

    Asset<Sound> Gibberish1, Gibberish2, Gibberish3;
    Asset<Template> AimingCrosshairs_template;
    Ref<Object> HeadShootLocation;

private:
    void OnStart() override;
    void OnStep() override;
    void OnContactEnter(const Contact& contact) override;
    void MaybePlayGibberish();
    void ReEnableMovement();
    void AimAtNearestPlayer();
    Routine ZoomOut();
    /// The height of the arena's floor, "main ground".
    float GroundHeight() const;

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<AudioSource> TheAudioSource;
    Ref<InputPresser> Presser;
    Ref<BasicWalkMover> Mover;
};

}  // namespace vh
