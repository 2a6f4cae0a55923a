#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class EnemyExplosiveProjectile;
class RigidBody;
class Sound;

/// A spinning blade on legs: it mutters to itself, spews bombs at players and throws whoever walks into its saw.
class SawGuardian final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: spews this bomb at the nearest player.
    void SpewProjectile(const Asset<Template>& projectile);

    Asset<Sound> Voice1, Voice2;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void PlayVoice1();
    void PlayVoice2();
    void Say(const Asset<Sound>& voice);
    static Routine Boost(Ref<RigidBody> body);

    Ref<Animator> TheAnimator;
    Ref<BasicWalkMover> Mover;
};

}  // namespace vh
