/*
 * Shared helpers that turn a presser's input, a body's speed and an enemy's blows into animator
 * parameters, facings and sprites. Two of them subscribe to events and act later; the others act
 * at once and have to be called again whenever their input may have changed.
 */
#include "enemies/melee/melee_kinds.h"

#include "enemies/enemy.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"

namespace vh::MeleeKinds {

namespace {

constexpr float StillSpeed = 0.01f, TurnThreshold = 0.25f;

}  // namespace

void FollowAttack(Component& kind, const Ref<BasicWalkMover>& mover, const Ref<Animator>& animator) {
    // The presser is looked up once, so a mover that is given another one later needs a new call.
    FollowAttack(kind, mover->InputReader(), animator);
}

void FollowAttack(Component& kind, const Ref<InputPresser>& presser, const Ref<Animator>& animator) {
    if (!presser) return;
    presser->AttackChangedDispatcher.Add(&kind, [animator](bool pressed) {
        if (animator) animator->SetBool("isAttackPressed", pressed);
    });
}

void ShowBlows(Component& kind, const Ref<Animator>& animator, std::function<void()> onBlow) {
    const Ref<Enemy> enemy = kind.Get<Enemy>();
    if (!enemy) return;
    enemy->OnDamgedEventDispatcher.Add(&kind, [animator, onBlow = std::move(onBlow)](std::int32_t damage) {
        // Zero and negative amounts, such as healing, neither set the flag nor reach onBlow.
        if (damage <= 0) return;
        if (animator) animator->SetBool("isBeingHit", true);
        if (onBlow) onBlow();
    });
}

void FaceAfterMovement(Vec2 movement, const std::function<void(bool right)>& setRight,
                       const std::function<void(bool forward)>& setForward) {
    constexpr float FacingThreshold = 0.5f;
    // The axes are tested apart, so a diagonal (0.7, 0.7) turns the kind both right and away.
    if (movement.x > FacingThreshold) setRight(true);
    if (movement.x < -FacingThreshold) setRight(false);
    if (movement.y > FacingThreshold) setForward(false);
    if (movement.y < -FacingThreshold) setForward(true);
}

void SetMovingXZ(const Ref<Animator>& animator, const Ref<RigidBody>& body) {
    // Without a body the speed counts as zero. Height is ignored below, so a straight fall is not
    // movement.
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    animator->SetBool("isMovingXZ", std::abs(velocity.x) > StillSpeed || std::abs(velocity.z) > StillSpeed);
}

void FaceAway(const Ref<SpriteRenderer>& renderer, const Asset<Sprite>& front, const Asset<Sprite>& back,
              const Ref<BasicWalkMover>& mover) {
    const Ref<InputPresser> presser = mover->InputReader();
    if (!presser) return;
    const float y = presser->MovementValue().y;
    if (y > TurnThreshold) {
        renderer->Sprite = back;
    } else if (y < -TurnThreshold) {
        renderer->Sprite = front;
    }
}

}  // namespace vh::MeleeKinds
