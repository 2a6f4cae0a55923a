/*
 * Launches upward when the attack input changes, then watches the vertical speed from step to step
 * to drive the fall and notice the landing. WasLastJumpAnAttack links the two: the leap sets it,
 * an ordinary jump clears it, and the landing reads it to choose a loud, shaking stomp or a quiet
 * one. Touching a player is reported apart from all this, by the trigger.
 */
#include "enemies/melee/claystone.h"

#include "core/helpers/wall_ground_checker.h"
#include "core/shaker.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float LeapSpeed = 8, FallSpeed = -14, QuietStomp = 0.4f, ShakeMagnitude = 0.06f;
constexpr std::uint32_t ShakeSteps = 6;
constexpr double TrailSeconds = 1;

}  // namespace

VH_DESCRIBE(Claystone, Component, Stomp_sound, HeadTopBack_texure, HeadTop, Trail, TurnOffEmit)

void Claystone::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    RB = Require<RigidBody>();
    TheMover = Require<BasicWalkMover>();
    TheCollider = Require<Collider>();
    if (HeadTop) HeadTopFront_texture = HeadTop->Sprite;
    // Without this, an ordinary jump after an attack leap would still land with the shake.
    TheMover->JumpEventDispatcher.Add(this, [this] { WasLastJumpAnAttack = false; });
    if (const Ref<InputPresser> presser = TheMover->InputReader()) {
        presser->AttackChangedDispatcher.Add(this, &Claystone::OnAttackChanged);
    }
}

void Claystone::OnAttackChanged() {
    // The handler is not told whether the input was pressed or released; this test is what refuses
    // a leap in mid-air.
    if (!WallGroundChecker::IsOnGround(TheCollider)) return;
    RB->SetVelocity({0, LeapSpeed, 0});
    WasLastJumpAnAttack = true;
    if (Trail) Trail->EmissionEnabled = true;
    // Drops the timer of an earlier leap, which would cut the new trail short: leaps at 0 and 0.6
    // seconds end the trail at 1.6, not at 1.
    CancelCalls(&Claystone::TurnOffEmit);
    After(TrailSeconds, &Claystone::TurnOffEmit);
}

void Claystone::TurnOffEmit() {
    if (Trail) Trail->EmissionEnabled = false;
}

void Claystone::OnStep() {
    if (HeadTopBack_texure && HeadTop)
        MeleeKinds::FaceAway(HeadTop, HeadTopFront_texture, HeadTopBack_texure, TheMover);
    Vec3 velocity = RB->Velocity();
    TheAnimator->SetFloat("velY", velocity.y);
    const bool grounded = WallGroundChecker::IsOnGround(TheCollider);
    // The speed of the step before is used because the ground may already have stopped the body. A
    // last speed of -15 counts as a hard landing, -10 does not.
    if (grounded && VelYLastFrame < FallSpeed) {
        // Zeroing the velocity also resets VelYLastFrame below, so one landing does not stomp
        // again on the next step.
        RB->SetVelocity(Vec3(0));
        const Ref<Renderer> drawing = FindInChildren<Renderer>();
        const bool shown = drawing && drawing->IsVisible();
        // An attack landing that is out of sight gets the quiet stomp and no shake.
        if (WasLastJumpAnAttack && shown) {
            Stomp(1, true);
        } else {
            Stomp(QuietStomp, false);
        }
    } else if (VelYLastFrame > 0 && velocity.y < 0 && !grounded) {
        // The top of the arc, say 0.2 and then -0.1: the body is at once given full falling speed,
        // and its sideways motion is kept.
        velocity.y = FallSpeed;
        RB->SetVelocity(velocity);
    }
    // Read afresh from the body, since either branch above may have changed it.
    VelYLastFrame = RB->Velocity().y;
}

void Claystone::Stomp(float volume, bool shake) {
    const Ref<Camera> camera = Camera::Main();
    if (shake && camera) Shaker::StartShake(camera->TheObject(), ShakeSteps, ShakeMagnitude);
    if (const Ref<AudioSource> speaker = Get<AudioSource>()) speaker->PlayOnce(Stomp_sound, volume);
}

void Claystone::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    if (const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false)) {
        // The room hears three whole zeros from a claystone, not floats.
        EnemyReport::Send(*service, Message("dmgP", Name(), true, 0, 0, 0, Tag()));
    }
    // Runs for anything tagged as a player, even when no service was found and nothing was sent.
    Stomp(1, true);
}

}  // namespace vh
