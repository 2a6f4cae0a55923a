/*
 * Reports fire damage for the local player while he touches the flame, with a pause between two
 * burns. It does nothing until `Init` has given it a caster.
 */
#include "enemies/attacks/enemy_flame_thrower.h"

#include "core/destroy_along_with.h"
#include "core/stats/stat_constants.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr double BurnInterval = 0.5;

}  // namespace

void EnemyFlameThrower::Init(const Ref<Enemy>& caster) {
    if (Caster) throw GameError("Init() can only be called once.");
    Caster = caster;
    Require<DestroyAlongWith>()->SetListeningObject(caster->TheObject());
}

void EnemyFlameThrower::OnTriggerStay(const Contact& contact) {
    // The time starts at 0, so nothing burns in the first half second of a scene.
    if (Time::SinceSceneLoad() - TimeOfLastBurn <= BurnInterval || !Caster) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false);
    if (!service) return;
    Message report = EnemyReport::DamageHead(*Caster, false, EnemyReport::VelocityOf(contact.Other));
    // The multiplier comes first, then the damage type as one byte.
    report.Add(std::int32_t{1}, static_cast<std::uint8_t>(DamageStuff::DamageType::FIRE));
    EnemyReport::Send(*service, report);
    // Set only after a report, so other things in the flame do not use up the pause.
    TimeOfLastBurn = Time::SinceSceneLoad();
}

}  // namespace vh
