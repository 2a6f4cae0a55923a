/*
 * Feeds an enemy's state to its Animator and swaps its sprites between front and back. OnStart
 * finds the parts, remembers the front sprites and subscribes to hits and buttons. OnStep then
 * refreshes the movement flags and the mover's permission to move, while OnLateFrame compares the
 * stick with the head sprite and calls ShowBack only on a change.
 */
#include "enemies/display/enemy_animator_basic.h"

#include "core/helpers/wall_ground_checker.h"
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"

namespace vh {

namespace {

constexpr float StillSpeed = 0.01f;
/// How far the stick must point away from the viewer before the back shows.
constexpr float BackwardsThreshold = 0.25f;

}  // namespace

VH_DESCRIBE(EnemyAnimatorBasic, Component, CanMoveWhileAttacking, HeadTop, Body, HeadTopBack_texure, BodyBack_texture,
            HideWhenBackwards)

void EnemyAnimatorBasic::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    RB = Get<RigidBody>();
    TheMover = Get<BasicWalkMover>();
    TheCollider = Get<Collider>();
    // The front sprites are whatever the renderers show at the start, so they must be read before
    // ShowBack first replaces them.
    if (HeadTop) HeadTopFront_texture = HeadTop->Sprite;
    if (Body) BodyFront_texture = Body->Sprite;
    Require<Enemy>()->OnDamgedEventDispatcher.Add(this, &EnemyAnimatorBasic::OnDamaged);
    if (const Ref<InputPresser> presser = TheMover ? TheMover->InputReader() : nullptr) {
        presser->AttackChangedDispatcher.Add(
            this, [this](bool pressed) { TheAnimator->SetBool("isAttackPressed", pressed); });
        presser->Special1ChangedDispatcher.Add(
            this, [this](bool pressed) { TheAnimator->SetBool("isSpecial1Pressed", pressed); });
    }
}

void EnemyAnimatorBasic::OnDamaged(std::int32_t damage) {
    if (damage > 0) TheAnimator->SetBool("isBeingHit", true);
}

void EnemyAnimatorBasic::OnStep() {
    // A hit raises this flag between steps and the next step lowers it, so one hit does not keep
    // the animation going.
    TheAnimator->SetBool("isBeingHit", false);
    const Vec3 velocity = RB ? RB->Velocity() : Vec3(0);
    // Vertical speed is left out: an enemy that falls straight down does not count as moving.
    TheAnimator->SetBool("isMovingXZ", std::abs(velocity.x) > StillSpeed || std::abs(velocity.z) > StillSpeed);
    TheAnimator->SetBool("onGround", TheCollider && WallGroundChecker::IsOnGround(TheCollider));
    if (CanMoveWhileAttacking || !TheMover) return;
    const AnimatorState state = TheAnimator->State();
    // Written at each step, so a value that other code gives CanMove lasts only until the next
    // one, unless CanMoveWhileAttacking is set.
    TheMover->CanMove = !state.Is("Attacking") && !state.HasTag("Immovable");
}

void EnemyAnimatorBasic::OnLateFrame() {
    if (!HeadTopBack_texure || !HeadTop || !TheMover || !TheMover->InputReader()) return;
    const bool away = TheMover->InputReader()->MovementValue().y > BackwardsThreshold;
    // The head's sprite is itself the record of which side shows; no separate flag has to be kept
    // in step.
    const bool showsBack = HeadTop->Sprite == HeadTopBack_texure;
    if (away != showsBack) ShowBack(away);
}

void EnemyAnimatorBasic::ShowBack(bool back) {
    HeadTop->Sprite = back ? HeadTopBack_texure : HeadTopFront_texture;
    if (Body) Body->Sprite = back ? BodyBack_texture : BodyFront_texture;
    for (const Ref<SpriteRenderer>& each : HideWhenBackwards) {
        if (each) each->SetEnabled(!back);
    }
}

}  // namespace vh
