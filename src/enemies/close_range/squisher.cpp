/*
 * Moves a bouncing enemy that hurts by landing on a player. The presser's direction shapes the
 * bounce, the mover and the body tell the animator whether it is in the air, and a contact in the
 * attack state sends one blow. CanDamage joins these: frames outside the attack raise it, and a
 * sent report lowers it.
 */
#include "enemies/close_range/squisher.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float BounceReach = 3;
// Each jump sounds at a pitch between 0.9 and 1.1, so that repeated bounces do not sound alike.
constexpr float LowestPitch = 0.9f, PitchSpread = 0.2f;

}  // namespace

VH_DESCRIBE(Squisher, Component, Jump_sound, HeadTopBack_texure, HeadTop, Attack, PlayJumpSound)

void Squisher::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    RB = Get<RigidBody>();
    TheMover = Require<BasicWalkMover>();
    TheAudioSource = Get<AudioSource>();
    if (HeadTop) HeadTopFront_texture = HeadTop->Sprite;
    // Jumps made by the mover sound through this listener, while Attack sets the velocity itself
    // and so calls PlayJumpSound directly.
    TheMover->JumpEventDispatcher.Add(this, &Squisher::PlayJumpSound);
    MeleeKinds::FollowAttack(*this, TheMover, TheAnimator);
    MeleeKinds::ShowBlows(*this, TheAnimator);
}

void Squisher::OnStep() {
    if (HeadTop && HeadTopBack_texure)
        MeleeKinds::FaceAway(HeadTop, HeadTopFront_texture, HeadTopBack_texure, TheMover);
    TheAnimator->SetBool("onGround", TheMover->OnGround());
    TheAnimator->SetFloat("velY", RB ? RB->Velocity().y : 0);
}

void Squisher::OnFrame() {
    if (!TheAnimator->IsInState("Attacking")) CanDamage = true;
}

void Squisher::OnLateFrame() {
    TheAnimator->SetBool("isBeingHit", false);
    // Dropped at the end of every frame, so a press has to be set anew to count in the next one.
    TheAnimator->SetBool("isAttackPressed", false);
}

void Squisher::Attack() {
    const Ref<InputPresser> presser = TheMover->InputReader();
    if (RB && presser) {
        const Vec2 movement = presser->MovementValue();
        // Setting the velocity replaces any earlier motion, so a fall or a run does not change the
        // bounce. With a scale of -1 a sideways bounce is (-3, JumpPower, 0); equal axes go to
        // depth.
        RB->SetVelocity(std::abs(movement.x) > std::abs(movement.y)
                            ? Vec3(Scale().x * BounceReach, TheMover->JumpPower, 0)
                            : Vec3(0, TheMover->JumpPower, movement.y * BounceReach));
    }
    PlayJumpSound();
}

void Squisher::PlayJumpSound() {
    if (!TheAudioSource) return;
    TheAudioSource->Clip = Jump_sound;
    TheAudioSource->Pitch = LowestPitch + Random::Range(0.0f, PitchSpread);
    TheAudioSource->Play();
}

void Squisher::OnContactEnter(const Contact& contact) {
    if (!CanDamage || !TheAnimator->IsInState("Attacking")) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    EnemyReport::Send(*service, EnemyReport::DamageHead(*this, false, EnemyReport::VelocityOf(contact.Other)));
    // Lowered only after a report, so touching a wall or another enemy first does not use up the
    // blow.
    CanDamage = false;
}

}  // namespace vh
