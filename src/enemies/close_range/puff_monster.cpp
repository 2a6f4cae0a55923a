/*
 * Shows a zap and, after a delay, sends an electric hit through the service of each living player
 * in range.
 */
#include "enemies/close_range/puff_monster.h"

#include "backend/message.h"
#include "core/stats/stat_constants.h"
#include "enemies/attacks/enemy_report.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(PuffMonster, Component, GroundZap_template, ElectricOffset, DamageDelay, DamageRange, CreateElectric)

void PuffMonster::CreateElectric() {
    const Ref<Renderer> look = FindInChildren<Renderer>();
    // An unseen monster stops here, so it skips the delayed shock as well as the zap.
    if (!look || !look->IsVisible()) return;
    if (GroundZap_template) Instantiate(GroundZap_template, Placement(Position() + ElectricOffset));
    // Distance and health are checked only when the delay ends, so a player who has left the range
    // by then is spared.
    After(DamageDelay, [this] { TryCauseDamage(); });
}

void PuffMonster::TryCauseDamage() {
    for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
        // A player exactly at the range is still hit.
        if (!player || Distance(player->Position(), Position()) > DamageRange || player->Health() <= 0) continue;
        const Ref<NetworkService> service = player->Get<NetworkService>();
        if (!service) continue;
        const Ref<RigidBody> body = player->Get<RigidBody>();
        Message report = EnemyReport::DamageHead(*this, false, body ? body->Velocity() : Vec3(0));
        report.Add(std::int32_t{1}, static_cast<std::uint8_t>(DamageStuff::DamageType::ELECTRIC));
        EnemyReport::Send(*service, report);
    }
}

}  // namespace vh
