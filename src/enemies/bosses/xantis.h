#pragma once

#include <string_view>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class CapsuleCollider;
class InputPresser;
class Message;
class RigidBody;
class Sound;
class SpriteRenderer;

/// The swordsman and archer of the arena. The room chooses which weapon it holds, and every client shows the same.
class Xantis final : public Component {
public:
    void Describe(Members& members) override;

    static constexpr std::string_view SWORD_NAME = "cybo blade", BOW_NAME = "crow bow";

    /// Whether the hand shows the sword; the presser closes in with it and keeps away with the bow.
    bool UsingSword() const;
    bool OnServerMessage(const Message& message);

    // Animation events.
    void PlayFootStepSound();
    /// The lunge of a thrust is the clip's own; the event is kept for the clips that call it.
    void WeaponLungeForward() {}
    /// An arrow at the nearest living player.
    void ShootArrow();
    /// Makes an effect where the blade's tip is, standing free of the weapon, upright and unmirrored.
    Ref<Object> CreateEffectAtWeapon(const Asset<Template>& effect);
    void ShakeScreen();
    /// Five blasts fanning out in front of it, one after the other.
    void CheckCreateSmashEffects();

    Asset<Template> Arrow_template, Smash_template;
    Asset<Sound> FootStep_sound;
    Ref<SpriteRenderer> Weapon;

private:
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;
    void OnTriggerEnter(const Contact& contact) override;
    void Hold(std::string_view weapon);
    void FaceNearestPlayer();
    Routine Smashes();

    Ref<Animator> TheAnimator;
    Ref<CapsuleCollider> Col;
    Ref<RigidBody> RB;
    Ref<InputPresser> Presser;
};

}  // namespace vh
