#pragma once

#include <cstdint>

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class AudioSource;
class BasicWalkMover;
class CapsuleCollider;
class Collider;
class DrumKit;
class InputPresser;
class Message;
class PlayerFrontBackController;
class PlayerSpecialSkills;
class PlayerStatsEquips;
class RigidBody;

/// Couples a player's state machine to the rest of the player: it writes the machine's parameters from the presser,
/// the equipment, the body and the room, and turns the state that plays into the walk mover's locks and speed, the
/// skills' availability and the mana that the local player spends. Clips call its operations at their moments.
class PlayerAnimatorController final : public Component {
public:
    /// A second run press this soon after the first asks for a dodge roll.
    static constexpr float ROLL_PRESS_MIN_INTERVAL = 0.4f;
    /// The dodge roll is offered again only this long after the last one ended.
    static constexpr float ROLL_COOLDOWN = 1.6f;
    /// The states in which a healing item may be eaten.
    static constexpr std::string_view HEALABLE_STATES[] = {"Standing", "Walking", "Running"};

    void Describe(Members& members) override;

    // Operations of the clips.
    void PlaySound(const SoundClipReference& clip);
    /// The step of the ground that the player stands on, if it has one.
    void PlayFootStepSound();
    void WeaponLungeForward();
    /// Creates a copy of the effect at the tip of the weapon, upright and unmirrored; none for a whip.
    Ref<Object> CreateEffectAtWeapon(const AssetReference<Template>& effect);
    void CreateEffectAtPlayerBase(const AssetReference<Template>& effect);
    void ShakeScreen();
    void StartRoll();

    /// Moves it to the player's feet.
    void AlignEffectWithPlayerBase(Node& effect) const;
    void EndRoll();
    bool IsInEatableAnimation() const;

    AssetReference<Template> LandedOnGroundEffect_asset;
    /// Set up under the player on the room's word.
    TemplateReference<DrumKit> DrumKit_asset;
    Ref<Object> Weapon1;
    Ref<Object> WhipTarget;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override;
    void OnFrame() override;

    void OnAttack(bool pressed);
    void OnRun(bool pressed);
    void OnSpecial1(bool pressed);
    void OnSpecial2(bool pressed);
    void OnSpecial3(bool pressed);
    void OnDance1(bool pressed) { Dance("dance1Pressed", pressed); }
    void OnDance2(bool pressed) { Dance("dance2Pressed", pressed); }
    void Dance(std::string_view parameter, bool pressed);

    void ApplyEquipment();
    /// Whether each class skill and the dodge roll can be used now; fills in what each skill slot costs.
    void RefreshAvailability(std::uint32_t (&costs)[3]);
    /// What a change of state costs: the mana of the skill state entered.
    void StateChanged(const std::uint32_t (&costs)[3]);
    bool OnMessage(const Message& message);
    /// Sits the player down at a new drum kit, once it is made; he is held in place meanwhile.
    void StartDrumming();
    void DrumKitFailed();
    /// The local player's object carries the network service.
    bool IsLocal() const;
    void SendToServer(const Message& message) const;

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> Mover;
    Ref<CapsuleCollider> TheCollider;
    Ref<PlayerStatsEquips> PStats;
    Ref<PlayerSpecialSkills> PSkills;
    Ref<AudioSource> TheAudioSource;
    Ref<PlayerFrontBackController> TheFrontBackController;
    Ref<Collider> CurrentGround;
    std::int32_t AnimationNameHashLastFrame = 0;
    Ref<InputPresser> InputReader;
    float TimeOfLastRunPress = -1000;
    float TimeWhenRollEnded = 0;
    float TimeSinceDeductRunMP = 0;
};

}  // namespace vh
