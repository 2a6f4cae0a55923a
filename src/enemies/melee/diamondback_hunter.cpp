/*
 * Hurts only the local player, in two ways that do not wait for each other. Staying in the trigger
 * brings a weaker hit at a limited rate, timed by TimeOfLastDamage. The animation's special event
 * measures the distance once and sends a stronger hit. Both start from the same damage message and
 * append their own multiplier.
 */
#include "enemies/melee/diamondback_hunter.h"

#include "core/shaker.h"
#include "enemies/attacks/enemy_report.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr std::uint32_t ShakeSteps = 6;
constexpr float ShakeMagnitude = 0.04f, TentacleMultiplier = 0.6f, SpecialMultiplier = 1.3f;

Vec3 VelocityOf(const PlayerStatsEquips& player) {
    // A player without a body is reported as standing still.
    const Ref<RigidBody> body = player.Get<RigidBody>();
    return body ? body->Velocity() : Vec3(0);
}

}  // namespace

VH_DESCRIBE(DiamondbackHunter, Component, FootStomp, Footstep, CheckDamageNearbyForSpecial)

void DiamondbackHunter::Footstep() {
    if (const Ref<AudioSource> speaker = Get<AudioSource>()) speaker->PlayOnce(FootStomp);
    const Ref<Camera> camera = Camera::Main();
    // The footstep sounds even when the hunter is off screen, but only a visible one shakes the
    // camera.
    if (IsVisible && camera) Shaker::StartShake(camera->TheObject(), ShakeSteps, ShakeMagnitude);
}

void DiamondbackHunter::OnTriggerStay(const Contact& contact) {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Compares whole objects, so any collider of the local player counts and other players are
    // passed over.
    if (!local || !service || !contact.Other || contact.Other->TheObject() != local->TheObject()) return;
    // A hit at 10 seconds blocks the next until 10.35. As the time starts at 0, nothing hurts in
    // the first 0.35 seconds of a scene either.
    if (Time::SinceSceneLoad() < TimeOfLastDamage + TENTACLE_DAMAGE_INTERVAL) return;
    Message report = EnemyReport::DamageHead(*this, false, VelocityOf(*local));
    report.Add(TentacleMultiplier);
    EnemyReport::Send(*service, report);
    TimeOfLastDamage = Time::SinceSceneLoad();
}

void DiamondbackHunter::CheckDamageNearbyForSpecial() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Plain distance, with no need for contact; exactly 2.9 still hits. TimeOfLastDamage is
    // neither read nor set here.
    if (!local || !service || Distance(local->Position(), Position()) > SPECIAL_DAMAGE_DISTANCE) return;
    Message report = EnemyReport::DamageHead(*this, true, VelocityOf(*local));
    report.Add(SpecialMultiplier);
    EnemyReport::Send(*service, report);
}

}  // namespace vh
