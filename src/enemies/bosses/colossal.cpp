/*
 * Drives a giant from three sides: presser events set animator parameters or call down crosshairs,
 * animation events carry out the steps, stomps, head shots and pools, and timers handle the mutter
 * and the opening zoom. Effects are made locally on each client. Only two things go to the room,
 * both through EnemyReport::Send(): a stomp that reached this client's player, and a touched
 * battery, which the master client alone reports. GroundHeight() supplies the floor for whatever
 * is laid on the ground.
 */
#include "enemies/bosses/colossal.h"

#include "backend/message.h"
#include "core/shaker.h"
#include "enemies/attacks/aiming_crosshairs.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/master_client.h"
#include "session/network_service.h"
#include "world/objects/damageable_object.h"

namespace vh {
namespace {

constexpr double GibberishSeconds = 2;
constexpr float GibberishChance = 0.45f;
constexpr float ZoomedSize = 8.5f, ZoomSeconds = 2;
constexpr std::uint32_t FootstepShakeSteps = 10, StompShakeSteps = 22;
constexpr float FootstepShake = 0.16f, StompShake = 0.4f;
constexpr double FootstepPause = 0.1;
/// Its feet are this far below its middle.
constexpr float StompDepth = 7.7f;
constexpr float CrosshairsRise = 0.05f, PoolRise = 1;

void Shake(std::uint32_t steps, float magnitude) {
    if (const Ref<Camera> camera = Camera::Main()) Shaker::StartShake(camera->TheObject(), steps, magnitude);
}

}  // namespace

VH_DESCRIBE(Colossal, Component, Gibberish1, Gibberish2, Gibberish3, AimingCrosshairs_template, HeadShootLocation,
            Footstep, Stomp, ShootFromHead, CreatePoisonRegion)

void Colossal::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    RB = Get<RigidBody>();
    TheAudioSource = Get<AudioSource>();
    Presser = Get<InputPresser>();
    Mover = Get<BasicWalkMover>();
    Run(ZoomOut());
    Every(GibberishSeconds, GibberishSeconds, &Colossal::MaybePlayGibberish);
    if (!Presser) return;
    Presser->JumpPressedDispatcher.Add(this, [this] { TheAnimator->SetTrigger("jump"); });
    Presser->AttackChangedDispatcher.Add(this, [this](bool pressed) {
        if (pressed) AimAtNearestPlayer();
    });
    Presser->Special1ChangedDispatcher.Add(this,
                                           [this](bool pressed) { TheAnimator->SetBool("special1Pressed", pressed); });
}

// Eases the camera from its present size to ZoomedSize over two seconds, one frame at a time.
Routine Colossal::ZoomOut() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) co_return;
    const float start = camera->Size;
    for (float elapsed = 0; elapsed < ZoomSeconds; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / ZoomSeconds, 0.0f, 1.0f);
        // This curve starts and ends with no slope, so the zoom has no jerk. At a quarter of the
        // time e is 0.156, and a camera that started at 5 stands at about 5.55; at half time e is
        // 0.5.
        const float e = 3 * t * t - 2 * t * t * t;
        // The camera is checked again because it may have gone while the routine was waiting for
        // the next frame.
        if (camera) camera->Size = e * ZoomedSize + (1 - e) * start;
        co_await NextFrame();
    }
}

void Colossal::MaybePlayGibberish() {
    if (!TheAudioSource || !Random::Chance(GibberishChance)) return;
    const Asset<Sound>* lines[] = {&Gibberish1, &Gibberish2, &Gibberish3};
    const Asset<Sound>& line = *Random::Pick(lines);
    if (line) TheAudioSource->PlayOnce(line);
}

void Colossal::OnStep() {
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
    if (Mover) Mover->CanMove = !TheAnimator->State().IsAnyOf({"Stomping", "Shooting"});
}

void Colossal::Footstep(const Asset<Sound>& footstep) {
    // While the animator blends between two states, steps are ignored, with their shake and their
    // sound.
    if (TheAnimator->IsInTransition(0)) return;
    if (Mover) Mover->CanMove = false;
    After(FootstepPause, &Colossal::ReEnableMovement);
    Shake(FootstepShakeSteps, FootstepShake);
    if (TheAudioSource && footstep) TheAudioSource->PlayOnce(footstep);
}

void Colossal::ReEnableMovement() {
    if (Mover) Mover->CanMove = true;
}

// Shakes and sounds for everyone, but each client measures only its own player, so a hit is
// reported once by the one it struck.
void Colossal::Stomp(const Asset<Sound>& stompSound) {
    Shake(StompShakeSteps, StompShake);
    if (TheAudioSource && stompSound) TheAudioSource->PlayOnce(stompSound);
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!local || !service) return;
    // The distance is taken from a point under its feet, not from its middle, which lies 7.7
    // higher.
    const float distance = Distance(local->Position(), Position() - Vec3(0, StompDepth, 0));
    if (distance >= STOMP_DISTANCE) return;
    // The three zeros are the velocity, so the stomp adds no push of its own. The last value
    // scales the damage, falling evenly with distance: 2 right under the feet, 1 at a distance of
    // 4.5, and close to 0 near 9.
    EnemyReport::Send(*service, Message("dmgP", Name(), true, 0, 0, 0, Tag(), (1 - distance / STOMP_DISTANCE) * 2));
}

void Colossal::ShootFromHead(const Asset<Template>& projectile) {
    float distance = 0;
    const Ref<Object> player =
        MiscHelpers::FindNearestAlivePlayer(Position(), std::numeric_limits<float>::infinity(), distance);
    if (!player || !projectile) return;
    const Vec3 from = HeadShootLocation ? HeadShootLocation->Position() : Position();
    const Ref<Object> shot = Instantiate(projectile, Placement(from, NoRotation));
    shot->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
    // The offset is used as the velocity without being normalised, so speed grows with distance: a
    // player 20 units away is shot at with a speed of 20, one 5 units away with 5.
    if (const Ref<RigidBody> body = shot->Get<RigidBody>()) body->SetVelocity(player->Position() - Position());
}

// If the scene has no object of that name, the floor is taken to be at its own feet: a middle at
// 10 gives 2.3.
float Colossal::GroundHeight() const {
    const Ref<Object> ground = Object::Find("main ground");
    return ground ? ground->Position().y : Position().y - StompDepth;
}

void Colossal::AimAtNearestPlayer() {
    Ref<Object> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Object>& player : Object::FindAllWithTag("Player")) {
        const float distance = Distance(player->Position(), Position());
        // The first player is always nearer than infinity, and between two at equal distance the
        // one found first is kept.
        if (distance < nearestDistance) {
            nearest = player;
            nearestDistance = distance;
        }
    }
    if (!nearest || !AimingCrosshairs_template) return;
    // The crosshairs take only x and z from the player and lie just above the floor, even when the
    // target is in the air.
    const Vec3 at{nearest->Position().x, GroundHeight() + CrosshairsRise, nearest->Position().z};
    const Ref<Object> crosshairs = Instantiate(AimingCrosshairs_template, Placement(at));
    crosshairs->Require<AimingCrosshairs>()->Init(Get<Enemy>());
}

void Colossal::CreatePoisonRegion(const Asset<Template>& poisonRegion) {
    if (!poisonRegion) return;
    Instantiate(poisonRegion, Placement(Vec3(Position().x, GroundHeight() + PoolRise, Position().z), NoRotation));
}

void Colossal::OnContactEnter(const Contact& contact) {
    const Ref<Object> other = contact.Other ? contact.Other->TheObject() : nullptr;
    // Only objects with a DamageableObject count as batteries. The message names the battery by
    // its object name, which is all that tells it apart from the others.
    if (!other || !other->Has<DamageableObject>()) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // The master client drains for everybody; the room tells all which battery went dark.
    if (service && service->Has<MasterClient>()) EnemyReport::Send(*service, Message("colBatt", other->Name()));
}

}  // namespace vh
