/*
 * Walks and acts through its animator, with two attacks. A press of special 1 starts Volley(),
 * which sends flames one after another, and InitiateGroundShock() electrifies the floor object
 * found at the start. The shock runs as two separate routines, one that tests the local player in
 * each physics step and one that flashes the light. Flames carry their own damage as
 * EnemyProjectile, while the shock is reported straight from here.
 */
#include "enemies/bosses/multiplex_cortex.h"

#include "backend/message.h"
#include "core/helpers/wall_ground_checker.h"
#include "core/shaker.h"
#include "core/stats/stat_constants.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float VolleyPause = 0.35f, VolleyReach = 100, FlameSpeed = 20, FlameHeight = 1;
constexpr float NoDirection = 0.00001f;
constexpr std::uint32_t StompShakeSteps = 6;
constexpr float StompShake = 0.08f;
/// The shock hurts for this share of its particles' time.
constexpr float ShockShare = 0.6f;
constexpr float FlashHold = 0.2f, FlashFade = 0.6f;
constexpr float ShockMultiplier = 1;

}  // namespace

VH_DESCRIBE(MultiplexCortex, Component, Fireball_template, FootStomp, AttackLight, Footstep, InitiateGroundShock)

void MultiplexCortex::OnStart() {
    TheInputPresser = Get<InputPresser>();
    TheAnimator = FindInChildren<Animator>();
    RB = Get<RigidBody>();
    TheMover = Get<BasicWalkMover>();
    // Remembered at the start, because LightFlash() overwrites the light's Range as it fades.
    if (AttackLight) LightStartRage = AttackLight->Range;
    ShockGround = Object::Find(GroundName);
    // The shock cannot work without its floor, so a scene that lacks it fails here at the start
    // and not in the middle of a fight.
    if (!ShockGround) throw GameError("Ground shock object by the name of: floor shock area not found in the scene.");
    if (!TheInputPresser) return;
    TheInputPresser->Special1ChangedDispatcher.Add(this, [this](bool pressed) {
        if (TheAnimator) TheAnimator->SetBool("special1Pressed", pressed);
        if (pressed) Run(Volley());
    });
}

void MultiplexCortex::OnStep() {
    if (!TheAnimator) return;
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
    // It stands still for as long as the animator is in "Shocking", and is free again in the first
    // step after.
    if (TheMover) TheMover->CanMove = !TheAnimator->IsInState("Shocking");
}

void MultiplexCortex::Footstep() {
    // Steps that fall into a blend between two states make neither sound nor shake.
    if (TheAnimator && TheAnimator->IsInTransition(0)) return;
    if (const Ref<AudioSource> speaker = Get<AudioSource>(); speaker && FootStomp) speaker->PlayOnce(FootStomp);
    if (const Ref<Camera> camera = Camera::Main()) Shaker::StartShake(camera->TheObject(), StompShakeSteps, StompShake);
}

// The target is looked up anew for each flame, so every one flies to where the nearest player
// stands at that moment. If nobody living is within reach, the rest of the volley is dropped.
Routine MultiplexCortex::Volley() {
    for (int flame = 0; flame < FIREBALLS_PER_ATTACK; ++flame) {
        float distance = 0;
        const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), VolleyReach, distance);
        if (!player || !Fireball_template) co_return;
        const Ref<Object> fireball = Instantiate(Fireball_template, Placement(Position() + Vec3(0, FlameHeight, 0)));
        fireball->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), true);
        const Ref<SphereCollider> mine = Get<SphereCollider>(), its = fireball->Get<SphereCollider>();
        // The flame starts at its maker's own position, where the two spheres would otherwise
        // touch at once.
        if (mine && its) its->Ignore(mine);
        const Vec3 way = player->Position() - Position();
        if (const Ref<RigidBody> body = fireball->Get<RigidBody>()) {
            // Dividing by the length gives every flame the same speed: an offset of (6, 0, 8)
            // becomes (12, 0, 16). A length of nearly zero has no direction, so that flame gets no
            // speed.
            body->SetVelocity(Length(way) <= NoDirection ? Vec3(0) : way / Length(way) * FlameSpeed);
        }
        co_await Seconds(VolleyPause);
    }
}

void MultiplexCortex::InitiateGroundShock() {
    if (!ShockGround) return;
    const Ref<ParticleSystem> sparks = ShockGround->FindInChildren<ParticleSystem>();
    if (sparks) sparks->Play();
    if (const Ref<AudioSource> crackle = ShockGround->FindInChildren<AudioSource>()) crackle->Play();
    // Particles that last 2 seconds make a shock of 1.2 seconds. Without a particle system the
    // time is 0, and the loop in ShockCheck() never runs.
    Run(ShockCheck(ShockShare * (sparks ? sparks->Duration : 0)));
    if (AttackLight) Run(LightFlash());
}

// Hurts the local player at most once per shock, and only while standing on the shock floor; one
// who is in the air is passed over until landing within the time left.
Routine MultiplexCortex::ShockCheck(float seconds) {
    // Time is counted in physics steps, matching the NextStep() awaited below.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::StepLength) {
        co_await NextStep();
        const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
        const Ref<Collider> feet = local ? local->Get<CapsuleCollider>() : nullptr;
        const Ref<Collider> ground = feet ? WallGroundChecker::GetCurrentGround(feet) : nullptr;
        // Standing on some other ground is no reason to stop, as the player may still step onto
        // the shock floor.
        if (!ground || ground->TheObject() != ShockGround) continue;
        const Ref<NetworkService> service = NetworkService::PrimaryService();
        const Ref<RigidBody> body = local->Get<RigidBody>();
        if (service) {
            EnemyReport::Send(*service,
                              Message("dmgP", Name(), false, body ? body->Velocity() : Vec3(0), Tag(), ShockMultiplier,
                                      static_cast<std::uint8_t>(DamageStuff::DamageType::ELECTRIC)));
        }
        // The first touch ends the check, so the remaining steps cannot report the same shock
        // again.
        co_return;
    }
}

// Shows the light for 0.2 seconds, then shrinks its range evenly over 0.6 and switches it off.
// Halfway through the fade, at 0.3, the range is half of LightStartRage. The caller makes sure
// that AttackLight is set.
Routine MultiplexCortex::LightFlash() {
    AttackLight->TheObject()->SetActive(true);
    co_await Seconds(FlashHold);
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        if (elapsed >= FlashFade) break;
        AttackLight->Range = LightStartRage * (1 - std::clamp(elapsed / FlashFade, 0.0f, 1.0f));
        co_await NextFrame();
    }
    AttackLight->TheObject()->SetActive(false);
}

}  // namespace vh
