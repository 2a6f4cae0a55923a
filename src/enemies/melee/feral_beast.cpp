/*
 * Most of the work hangs on animation events: steps give sound and shake, feet raise puffs, and
 * the mouth fires at the nearest living player. Contact hurts only while the running animation
 * plays, and it is tested on entry alone, so leaning on the beast brings no further hits.
 * IsVisible, kept by the visibility callbacks, spares the shake and the puffs when nobody can see
 * them.
 */
#include "enemies/melee/feral_beast.h"

#include "core/shaker.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/input/misc_helpers.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr std::uint32_t ShakeSteps = 6;
constexpr float ShakeMagnitude = 0.06f, ChargeMultiplier = 0.6f, SpitReach = 1000, SpitSpeed = 15;

}  // namespace

VH_DESCRIBE(FeralBeast, Component, FootStomp, StompPuff, MuzzleFlash, BackFrontFoot, FrontFrontFoot, Mouth, Footstep,
            CreateBackFootPuff, CreateFrontFootPuff, ShootMouthProjectile)

void FeralBeast::Footstep() {
    if (const Ref<AudioSource> speaker = Get<AudioSource>()) speaker->PlayOnce(FootStomp);
    const Ref<Camera> camera = Camera::Main();
    if (IsVisible && camera) Shaker::StartShake(camera->TheObject(), ShakeSteps, ShakeMagnitude);
}

void FeralBeast::Puff(const Ref<Object>& foot) {
    // Puffs are decoration, so they are also left out at quality level 0.
    if (IsVisible && Rendering::QualityLevel() > 0 && foot) Instantiate(StompPuff, Placement(foot->Position()));
}

void FeralBeast::ShootMouthProjectile(const Asset<Template>& projectile) {
    float distance = 0;
    const Ref<Object> target = MiscHelpers::FindNearestAlivePlayer(Position(), SpitReach, distance);
    // Checked before anything is made, so without a target or a mouth there is no flash either.
    if (!target || !Mouth) return;
    const Ref<Object> flash = Instantiate(MuzzleFlash, Placement(Mouth->Position()));
    // Aims from the mouth rather than from the beast's centre, because the shot starts there.
    flash->SetRotation(LookRotation(target->Position() - Mouth->Position()));
    // The shot takes over the flash's rotation, so the flash has to be turned first; the shot's
    // forward below depends on it.
    const Ref<Object> shot = Instantiate(projectile, Placement(Mouth->Position(), flash->Rotation()));
    shot->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
    // The speed follows the full aim, up or down included: a forward of (0, -0.6, 0.8) gives (0,
    // -9, 12).
    if (const Ref<RigidBody> body = shot->Get<RigidBody>()) body->SetVelocity(shot->Forward() * SpitSpeed);
}

void FeralBeast::OnContactEnter(const Contact& contact) {
    const Ref<Animator> animator = FindInChildren<Animator>();
    // The animator is looked up at each contact, and a beast without one does no damage by touch.
    if (!animator || !animator->IsInState("Running")) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false);
    if (!service) return;
    Message report = EnemyReport::DamageHead(*this, false, EnemyReport::VelocityOf(contact.Other));
    // Goes after the head of the message, as a scale for the charge's damage.
    report.Add(ChargeMultiplier);
    EnemyReport::Send(*service, report);
}

}  // namespace vh
