#pragma once

#include "engine/scene/component.h"

namespace vh {

class ArrowBullet;
class Collider;
class PlayerSpecialSkills;
class RigidBody;

/// Steers a homing arrow, or one of the mini arrows it splits into, toward the nearest foe within reach. It ends
/// with its archer, or when the archer puts the bow away.
class HomingProjectile final : public Component {
public:
    void Describe(Members& members) override;

    /// Right after it is made. A mini arrow passes through `ignoreTarget` for a moment, so as not to strike again at
    /// once what its parent struck.
    void Init(const Ref<PlayerSpecialSkills>& creator, const Ref<Collider>& ignoreTarget, bool isMini);
    void FindTarget();
    /// Called by name once the mini arrow has flown clear.
    void ReeanbleMiniArrow();
    void OnHit(const Ref<Collider>& hit);
    void OnWeaponChanged();

    /// Added to the velocity toward the target each frame.
    float Speed = 0.6f;
    Ref<Collider> IgnoreTarget;
    bool IsMiniHoming = false;
    Ref<Object> Target;
    Ref<RigidBody> RB;
    Ref<PlayerSpecialSkills> PSkills;
    /// Only of an arrow that splits.
    Ref<ArrowBullet> TheArrowBullet;

private:
    void OnFrame() override;
    void OnDestroy() override;

    void IgnoreIgnoredTarget(bool ignore);
    void Unsubscribe();
};

}  // namespace vh
