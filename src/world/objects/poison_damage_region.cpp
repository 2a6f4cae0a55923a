/*
 * Sends "pPois" for a player who stays in the trigger, then keeps CanDamage off until the timer
 * calls SetCanDamage.
 */
#include "world/objects/poison_damage_region.h"

#include "backend/message.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(PoisonDamageRegion, Component, DamageInterval, Damage, EnemyDamageName, CanDamage, SetCanDamage)

void PoisonDamageRegion::OnCreate() {
    if (!EnemyDamageName.empty()) Damage = 0;
}

void PoisonDamageRegion::SetCanDamage() { CanDamage = true; }

void PoisonDamageRegion::OnTriggerStay(const Contact& contact) {
    if (!CanDamage || !contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<NetworkService> service = contact.Other->Get<NetworkService>();
    // Returning here leaves CanDamage on, so a player without a service does not use up the
    // interval for others.
    if (!service) return;
    service->Send(EnemyDamageName.empty() ? Message("pPois", Damage) : Message("pPois", EnemyDamageName));
    CanDamage = false;
    After(DamageInterval, &PoisonDamageRegion::SetCanDamage);
}

}  // namespace vh
