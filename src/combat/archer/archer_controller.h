#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class InputPresser;
class LeafGuard;
class Message;
class PlayerFrontBackController;
class PlayerStatsEquips;

/// The archer's class skills on a player object, local or remote. The bow's clip calls `ShootArrow` and the summoning
/// clip `SummonLeafGuard`; every client shoots every archer's arrows, and only the archer's own client tells the room.
class ArcherController final : public Component {
public:
    enum class ArrowType : std::uint8_t { Basic = 0, Homing = 1, Bouncing = 2, Hoard = 3, Rain = 4 };

    void Describe(Members& members) override;

    /// An animation event of the shot: a plain arrow, a hoard while special 1 is held, a homing one for special 2.
    void ShootArrow();
    /// As many arrows as the quiver holds, up to `amount`.
    std::vector<Ref<Object>> ShootArrows(std::uint32_t amount, ArrowType arrowType);
    /// An animation event: the local archer asks the room for a leaf guard.
    void SummonLeafGuard();
    bool IsLeafGuardActive() const;
    bool Special1HeldDown() const { return m_Special1HeldDown; }

    bool OnMessage(const Message& message);

    /// The draw speed while special 1 is held.
    static constexpr float ARROW_HOARD_ANIMATION_MULTIPLIER = 0.5f;

    /// Carries a `LeafGuard`.
    Asset<Template> LeafGuard_template;
    /// Carry an `ArrowBullet`; the homing one also a `HomingProjectile`.
    Asset<Template> Arrow_template, HomingArrow_template, BouncingArrow_template;
    /// Shown at a skill shot.
    Asset<Template> Charge_effect;
    /// The bow: arrows leave from here.
    Ref<Object> Weapon1;
    Vec3 ShootClickPosition{0};
    Ref<PlayerFrontBackController> FrontBackController;
    Ref<Animator> TheAnimator;
    Ref<PlayerStatsEquips> PStats;
    bool Special2HeldDown = false;
    Ref<vh::LeafGuard> LeafGuard;
    Ref<InputPresser> Presser;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartAiming();
    Routine FollowPointer();
    /// Keeps the other clients' copies of this archer aiming where this one does while the attack is held.
    Routine SyncAim();
    void OnSpecial1(bool pressed) { m_Special1HeldDown = pressed; }
    void OnSpecial2(bool pressed) { Special2HeldDown = pressed; }
    void StartLeafGuard();
    void EndLeafGuard();
    Ref<Object> MakeArrow(ArrowType arrowType);
    void Launch(Object& arrow, ArrowType arrowType, std::uint32_t index, std::uint32_t amount);

    bool m_Special1HeldDown = false;
    std::vector<Task> AimTasks;
};

}  // namespace vh
