/*
 * Turns the touch of an object tagged Player into an envDmg message with the power and damage
 * type, sent through that object's own network service.
 */
#include "world/objects/damage_on_contact.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(DamageOnContact, Component, Power, DmgType)

void DamageOnContact::OnCreate() {
    using enum DamageStuff::DamageType;
    if (DmgType != PHYSICAL && DmgType != ELECTRIC) {
        Log::Warning("{} has not been implemented yet.", EnumName(DmgType));
    }
}

void DamageOnContact::OnContactEnter(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<NetworkService> service = contact.Other->Get<NetworkService>();
    // A player object without a NetworkService reports nothing.
    if (service) service->Send("envDmg", Power, static_cast<std::uint8_t>(DmgType));
}

}  // namespace vh
