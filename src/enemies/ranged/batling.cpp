/*
 * Runs a flying enemy that starts with its input switched off and is woken by a counter. Start-up
 * gathers the components and hooks the attack button to the animator, each physics step picks the
 * body sprite and checks the counter, and each late frame clears the one-frame animator flags.
 * Attack creates the projectile and lobs it at a player.
 */
#include "enemies/ranged/batling.h"

#include "core/counters.h"
#include "enemies/attacks/aimed_lob.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_fly_mover.h"

namespace vh {
namespace {

constexpr float SpitHeight = 0.8f, SpitReach = 50, SpitSpeed = 10, SpitLift = 0.2f;
constexpr float TurnThreshold = 0.25f;

}  // namespace

VH_DESCRIBE(Batling, Component, Projectile_template, BodyBack_texure, Body, Attack)

void Batling::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    RB = Get<RigidBody>();
    TheMover = Require<BasicFlyMover>();
    TheCounter = Get<BasicCounter>();
    // Kept before OnStep can replace it, since this is the only record of the front sprite.
    if (Body) BodyFront_texture = Body->Sprite;
    if (const Ref<InputPresser> presser = TheMover->InputReader()) {
        presser->SetEnabled(false);
        presser->AttackChangedDispatcher.Add(
            this, [this](bool pressed) { TheAnimator->SetBool("isAttackPressed", pressed); });
    }
    MeleeKinds::ShowBlows(*this, TheAnimator);
}

void Batling::OnStep() {
    const Ref<InputPresser> presser = TheMover->InputReader();
    if (BodyBack_texure && Body && presser) {
        // Between -0.25 and 0.25 neither test passes and the last sprite stays, so small wobbles
        // in the input do not make it flicker.
        const float y = presser->MovementValue().y;
        if (y > TurnThreshold) Body->Sprite = BodyBack_texure;
        if (y < -TurnThreshold) Body->Sprite = BodyFront_texture;
    }
    // The test is strict: at 400 it still sleeps, at 401 it wakes. From then on the lines below
    // run again each step, so gravity and input are switched back on if something else turned them
    // off.
    if (!TheCounter || TheCounter->Counter <= SLEEP_TIME) return;
    TheAnimator->SetBool("sleeping", false);
    if (RB) RB->UseGravity = true;
    if (presser) presser->SetEnabled(true);
}

void Batling::OnLateFrame() {
    TheAnimator->SetBool("isBeingHit", false);
    // A press therefore shows as a short pulse: holding the button does not keep the flag set past
    // this frame.
    TheAnimator->SetBool("isAttackPressed", false);
}

void Batling::Attack() {
    if (!Projectile_template) return;
    const Ref<Object> shot = Instantiate(Projectile_template);
    shot->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
    shot->SetPosition(Position() + Vec3(0, SpitHeight, 0));
    if (const Ref<RigidBody> body = shot->Get<RigidBody>()) {
        LobAtNearestPlayer(*body, Position(), SpitReach, SpitSpeed, SpitLift);
    }
}

}  // namespace vh
