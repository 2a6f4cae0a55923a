/*
 * Answers the stomp event of the animation with a growing effect, a camera shake, and damage and a
 * push for players nearby.
 */
#include "enemies/melee/gal_roach.h"

#include "core/shaker.h"
#include "enemies/attacks/enemy_report.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float StompReach = 4, StompForce = 5, EffectGrowth = 3, ShakeMagnitude = 0.07f;
constexpr std::uint32_t ShakeSteps = 14;

}  // namespace

VH_DESCRIBE(GalRoach, Component, StompEffect, Stomped)

void GalRoach::Stomped() {
    // The effect may be made later than this call, so it is enlarged in the callback; the damage
    // below does not wait for it.
    InstantiateAsync(StompEffect, Placement(Position(), FromAngles(-90, 0, 0)))
        .Then(TheRun(), [](const Ref<Object>& made) { made->SetScale(made->Scale() * EffectGrowth); });
    if (const Ref<Camera> camera = Camera::Main()) Shaker::StartShake(camera->TheObject(), ShakeSteps, ShakeMagnitude);
    for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
        // Standing at exactly 4 units is already out of reach.
        if (!player || Distance(player->Position(), Position()) >= StompReach) continue;
        const Ref<RigidBody> body = player->Get<RigidBody>();
        // Report and push are independent: without a service the player is still pushed, and
        // without a body he is reported with zero velocity and not pushed.
        if (const Ref<NetworkService> service = player->Get<NetworkService>()) {
            EnemyReport::Send(*service, EnemyReport::DamageHead(*this, true, body ? body->Velocity() : Vec3(0)));
        }
        if (body) body->AddExplosionForce(StompForce, Position(), StompReach);
    }
}

}  // namespace vh
