/*
 * Finds out whether a touched collider is the local player's, then builds and sends the report of
 * the hit. Callers first ask LocalPlayerService(), where null means there is nothing to tell, and
 * hand the service they get to Send(), which checks the connection at the moment of sending.
 */
#include "enemies/attacks/enemy_report.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::EnemyReport {

Ref<NetworkService> LocalPlayerService(const Ref<Collider>& touched, bool alive) {
    if (!touched || !touched->HasTag("Player")) return nullptr;
    const Ref<NetworkService> service = touched->Get<NetworkService>();
    if (!service) return nullptr;
    if (alive) {
        const Ref<PlayerStatsEquips> player = touched->Get<PlayerStatsEquips>();
        // A player object without stats counts as not alive.
        if (!player || player->Health() <= 0) return nullptr;
    }
    return service;
}

Vec3 VelocityOf(const Ref<Collider>& touched) {
    const Ref<RigidBody> body = touched ? touched->Body() : nullptr;
    return body ? body->Velocity() : Vec3(0);
}

Message DamageHead(const Node& attacker, bool knocksDown, Vec3 velocity) {
    return Message("dmgP", attacker.Name(), knocksDown, velocity, attacker.Tag());
}

void Send(NetworkService& service, const Message& message) {
    if (service.IsConnected()) service.Send(message);
}

}  // namespace vh::EnemyReport
