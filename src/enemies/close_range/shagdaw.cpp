/*
 * Moves two leaping enemies and reports their hits. An animation event starts the leap, and a
 * contact during the attack state sends one blow, after which CanDamage stays down until a frame
 * finds the animator out of that state. The larger kind adds a burp cloud and a trigger that
 * strikes through the same DamagePlayer.
 */
#include "enemies/close_range/shagdaw.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {
namespace {

/// The sideways or forward speed of a leap.
constexpr float LeapReach = 4;

}  // namespace

VH_DESCRIBE(Shagdaw, Component, HeadTopBack_texure, HeadTop, DmgType, AttackKnocksDown, Attack)
VH_DESCRIBE(Dumtillian, Shagdaw, Burp_template, CreateBurp)

void Shagdaw::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    RB = Get<RigidBody>();
    TheMover = Require<BasicWalkMover>();
    if (HeadTop) HeadTopFront_texture = HeadTop->Sprite;
    MeleeKinds::ShowBlows(*this, TheAnimator);
    MeleeKinds::FollowAttack(*this, TheMover, TheAnimator);
}

void Shagdaw::OnFrame() {
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
    // Makes the next attack able to hurt again. The flag starts false, so one frame outside the
    // attack state must pass before the first blow.
    if (!TheAnimator->IsInState("Attacking")) CanDamage = true;
}

void Shagdaw::OnLateFrame() {
    TheAnimator->SetBool("isBeingHit", false);
    if (HeadTop && HeadTopBack_texure)
        MeleeKinds::FaceAway(HeadTop, HeadTopFront_texture, HeadTopBack_texure, TheMover);
}

void Shagdaw::Attack() {
    const Ref<InputPresser> presser = TheMover ? TheMover->InputReader() : nullptr;
    if (!RB || !presser) return;
    const Vec2 movement = presser->MovementValue();
    // The stronger axis wins, and a tie goes to depth. Sideways, the direction comes from the
    // scale and not from the presser: a scale of -1 gives -4. In depth, the presser's value
    // counts, so 0.5 gives 2.
    const Vec3 leap = std::abs(movement.x) > std::abs(movement.y)
                          ? Vec3(Scale().x * LeapReach, TheMover->JumpPower, 0)
                          : Vec3(0, TheMover->JumpPower, movement.y * LeapReach);
    // An impulse adds to the speed the body already has, so a moving one leaps further.
    RB->AddImpulse(leap);
}

void Shagdaw::OnContactEnter(const Contact& contact) {
    if (!CanDamage || !TheAnimator->IsInState("Attacking")) return;
    if (const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true)) {
        DamagePlayer(service, contact.Other);
    }
}

void Shagdaw::DamagePlayer(const Ref<NetworkService>& player, const Ref<Collider>& touched) {
    Message report = EnemyReport::DamageHead(*this, AttackKnocksDown, EnemyReport::VelocityOf(touched));
    // A plain blow leaves these two values out of the report altogether.
    if (DmgType != 0) report.Add(std::int32_t{1}, static_cast<std::uint8_t>(DmgType));
    EnemyReport::Send(*player, report);
    // Also lowered by Dumtillian's trigger, so a touch there can use up the blow of the leap in
    // progress.
    CanDamage = false;
}

void Dumtillian::CreateBurp() {
    if (Burp_template) Instantiate(Burp_template, Placement(HeadTop ? HeadTop->Position() : Position()));
}

void Dumtillian::OnTriggerEnter(const Contact& contact) {
    // Neither CanDamage nor the attack state is asked here, so entering the trigger hurts at any
    // time.
    if (const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false)) {
        DamagePlayer(service, contact.Other);
    }
}

}  // namespace vh
