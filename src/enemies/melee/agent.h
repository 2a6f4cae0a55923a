#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class InputPresser;
class PlayerFrontBackController;
class SpriteRenderer;
class Template;

/// A man in a suit, drawn like a player: he strikes with what he holds, or shoots it when it is a gun.
class Agent final : public Component {
public:
    void Describe(Members& members) override;

    // Animation events.
    void WeaponLungeForward() {}
    void ShootGun1();

    Asset<Template> Bullet, MuzzleFlash;
    Ref<SpriteRenderer> Weapon;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    Vec3 AimPoint() const;

    Ref<InputPresser> Presser;
    Ref<Animator> TheAnimator;
    Ref<PlayerFrontBackController> FBController;
    std::string WeaponType;
};

}  // namespace vh
